#pragma once

#include "Battle/SaveDataSource.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// One wave of a stage. For now it holds what its save files carry of it: its place in the stage
// and its enemies, numbered from 11 in wave order. Talks, music, waits and end conditions join it
// with the battle.
class BattleData : public engine::Ref, public SaveDataSource {
public:
    static constexpr const char* kSaveName = "sv_battle_battle.plist";
    static constexpr const char* kSaveNameFast = "sv_battle_battle_fast.plist";

    ENGINE_CREATE_FUNC(BattleData)

    ~BattleData() override = default;

    // None for a wave without enemies; else "wave_index" and "vss", each enemy's full save.
    SaveData* saveData() override;
    // None for a wave without enemies; else "wave_index" and "vss", each enemy's quick save.
    SaveData* saveDataFast() override;
    // The set-up dictionary of a full save (autoreleased); null reads as an empty one.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // Each set-up enemy merged with the quick enemy at its index (the indices both lists have).
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    virtual bool init();
    // "wave_index" and "vss", the i-th dictionary becoming enemy 11 + i; null changes nothing.
    void setupWithData(engine::Dictionary* data);
    engine::Array* getEnemies() const { return _enemies.get(); }

private:
    SaveData* saveOfEnemies(const char* name, bool fast) const;

    int _waveIndex = -1;
    engine::RefPtr<engine::Array> _enemies;
};
