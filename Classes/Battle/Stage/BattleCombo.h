#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// The combo gauge of the battle, kept inside the stage record's quick save as "combo_data": the
// text "%f,%f,%f,%d,%d,%d" of alive time, gauge maximum, gauge, count, add percentage and last
// attack target. This form holds the values, their save, the gauge's fall with the AT time and the
// damage rate of the hit count; the gauge's display comes with the battle screens.
class BattleCombo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleCombo)

    ~BattleCombo() override = default;

    virtual bool init();
    // Every value back to 0.
    void setup();
    // The six values from the stage dictionary's "combo_data"; fewer than six gives setup().
    void setupWithData(engine::Dictionary* data);
    // "combo_data" into the dictionary; nothing for null.
    void addSaveData(engine::Dictionary* data) const;
    // The gauge and the alive time fall by 2 × dt; once the alive time is below 0 the hits are lost.
    void updateAT(float dt);
    // Alive time, count and gauge back to 0.
    void resetHit();
    // The damage rate in percent of the hit count: 100 + count × 0.1.
    float getDamageRateFromCount() const { return 100.0f + static_cast<float>(_count) * 0.1f; }

    float getAliveTime() const { return _aliveTime; }
    void setAliveTime(float value) { _aliveTime = value; }
    float getGaugeMax() const { return _gaugeMax; }
    void setGaugeMax(float value) { _gaugeMax = value; }
    float getGauge() const { return _gauge; }
    void setGauge(float value) { _gauge = value; }
    int getCount() const { return _count; }
    void setCount(int value) { _count = value; }
    int getAddPercentage() const { return _addPercentage; }
    void setAddPercentage(int value) { _addPercentage = value; }
    int getLastAttackTarget() const { return _lastAttackTarget; }
    void setLastAttackTarget(int value) { _lastAttackTarget = value; }

private:
    float _aliveTime = 0.0f;
    float _gaugeMax = 0.0f;
    float _gauge = 0.0f;
    int _count = 0;
    int _addPercentage = 0;
    int _lastAttackTarget = 0;
};
