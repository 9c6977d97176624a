#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// The enemy of a wave whose defeat ends the wave, and whose damage and remaining HP the battle
// result reports. The server counts waves and enemies from 1; the record keeps them from 0.
class BattleSpecialBoss : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleSpecialBoss)

    ~BattleSpecialBoss() override = default;

    virtual bool init();
    virtual int getStageIndex() const { return _stageIndex; }
    virtual int getEnemiesIndex() const { return _enemiesIndex; }

    // Stage index "no" - 1 and enemies index "sboss_no" - 1 (a missing key reads as 0, so -1);
    // null changes nothing.
    void setupWithData(engine::Dictionary* data);
    // {"no": stage index + 1, "sboss_no": enemies index + 1} as texts (autoreleased).
    engine::Dictionary* createSaveData() const;

private:
    int _stageIndex = 0;
    int _enemiesIndex = 0;
};
