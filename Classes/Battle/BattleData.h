#pragma once

#include "Battle/SaveDataSource.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
} // namespace engine

class BattleEnemy;

// One wave of a stage: its enemies (numbered from 11 in wave order) and how they are laid out,
// the start and end talks, the music, the waits the characters start with, and the conditions
// that end the wave early (a turn count, a wait, a time limit, a forced command). The data
// manager keeps one per wave in order.
class SaveValueSink;

class BattleData : public engine::Ref, public SaveDataSource {
public:
    // Sides of the converted start waits.
    static constexpr int kSideUnits = 1;
    static constexpr int kSideEnemies = 2;
    static constexpr const char* kSaveName = "sv_battle_battle.plist";

    ENGINE_CREATE_FUNC(BattleData)

    ~BattleData() override;

    // ---- save records --------------------------------------------------------------------------
    // None for a wave without enemies. Otherwise, as texts: "wave_index", "vs_num", "layout_type",
    // "start_waits", "bgm", "battle_end_turn", "battle_end_wait", "battle_end_result",
    // "battle_end_command", "battle_end_time" ("%f"), "start_effect_id", "vss" (each enemy's full
    // save), "speaks_start" and "speaks_end", and the start waits as dealt ("dealt_unit_waits",
    // "dealt_enemy_waits").
    SaveData* saveData() override;
    // None for a wave without enemies. Otherwise "wave_index", the end monitor's running values
    // "battle_end_wait_save" and "battle_end_time_save" ("%f") when the monitor holds this wave's
    // limits (-1 and -999 otherwise), the dealt start waits and "vss" (each enemy's quick save).
    SaveData* saveDataFast() override;
    // Whether saveDataFast gives a record, and its values into the dictionary open in `out`.
    bool hasSaveValuesFast() const { return !hasNothingToSave(); }
    void writeSaveValuesFast(SaveValueSink& out) const;
    // The set-up dictionary of a full save (autoreleased); null reads as an empty one.
    engine::Dictionary* restoredLoadData(engine::Dictionary* saved) override;
    // When both dictionaries hold the same "wave_index": the saved end wait and end time, and
    // each set-up enemy merged with the quick enemy at its index (only the indices both lists
    // have; quick entries that are not dictionaries are dropped). Returns the set-up dictionary
    // (a new one for null).
    engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) override;

    // The three arrays; false when one cannot be made.
    virtual bool init();
    virtual const std::string& getStartWaits() const { return _startWaits; }
    virtual int getBgmID() const { return _bgmId; }
    virtual int getBattleEndTurn() const { return _battleEndTurn; }
    virtual int getBattleEndWait() const { return _battleEndWait; }
    virtual int getBattleEndWaitSave() const { return _battleEndWaitSave; }
    virtual void setBattleEndWaitSave(int wait) { _battleEndWaitSave = wait; }
    virtual int getBattleEndResult() const { return _battleEndResult; }
    virtual const std::string& getBattleEndCommand() const { return _battleEndCommand; }
    virtual float getBattleEndTime() const { return _battleEndTime; }
    virtual float getBattleEndTimeSave() const { return _battleEndTimeSave; }
    virtual int getStartEffectId() const { return _startEffectId; }

    // ---- set-up --------------------------------------------------------------------------------
    // The wave from a battle-start or restored wave dictionary; null changes nothing.
    void setupWithData(engine::Dictionary* data);
    // The i-th dictionary of the array becomes enemy number 11 + i; other entries are skipped.
    void setupEnemiesWithData(engine::Array* array);
#if DH_DEBUG_TOOLS
    // A wave of test enemies: "vs_num", "layout_type" and the enemies of "vss" (numbered from 11,
    // at most twelve), then the start waits.
    void setupWithTestData(engine::Dictionary* data);
#endif
    // The texts of the array appended; other entries are skipped.
    void setupStartTalksWithData(engine::Array* array);
    void setupEndTalksWithData(engine::Array* array);

    // ---- queries -------------------------------------------------------------------------------
    engine::Array* getEnemies() const { return _enemies.get(); }
    engine::Array* getStartTalk() const { return _startTalk.get(); }
    engine::Array* getEndTalk() const { return _endTalk.get(); }
    int getEnemyCount() const { return _enemyCount; }
    // The wave's position in the battle, from 0 (-1 when the set-up gave none).
    int getWaveIndex() const { return _waveIndex; }
    int getLayoutType() const { return _layoutType; }
    // The enemy of that character number, or null.
    BattleEnemy* getEnemyByNumber(unsigned int number) const;
    // The end turn is 1 or more and the turn has reached it.
    bool isBattleEndTurn(int turn) const;
    bool isSetBattleEndCommand() const { return !_battleEndCommand.empty(); }
    // The start waits by side (1 units, 2 enemies), a copy.
    std::map<int, std::vector<float>> getConvertedStartWaits() const { return _convertedStartWaits; }

    // The end monitor's current wait cut to an integer; -1 when there is no end monitor or it
    // holds another wave's limits.
    int createSaveValueOfBattleEndWait() const;
    // The end monitor's remaining time in whole seconds rounded up; -999 when the battle has no
    // time limit or the monitor holds another wave's limits.
    float createSaveValueOfBattleEndTime() const;

    // Defaults: units 200 + 12 i (5 waits), enemies 206 + 12 j (11 waits). A start-waits text
    // "side,wait#side,wait..." replaces both by its own waits + 200 (side 1 the units', any other
    // side the enemies'), each list shuffled, but only when both sides then have a wait.
    void convertStartWaits();
    // The lists as the set-up dealt them, read back from a save ("dealt_unit_waits" and
    // "dealt_enemy_waits", "150,120"), so a resume does not deal the wave again; false (and
    // nothing changed) unless both lists are there and hold a wait each.
    bool restoreDealtStartWaits(engine::Dictionary* data);

private:
    // The dictionaries of the array as enemies made by `make`, numbered from 11; at most `limit`.
    void addEnemies(engine::Array* array, BattleEnemy* (*make)(unsigned int), std::size_t limit);
    void addSaveDataOfDealtStartWaits(SaveValueSink& out) const;
    void setupBattleEndTurn(engine::Dictionary* data);
    void setupBattleEndWait(engine::Dictionary* data);
    void setupBattleEndResult(engine::Dictionary* data);
    void setupBattleEndCommand(engine::Dictionary* data);
    void setupBattleEndTime(engine::Dictionary* data);

    engine::Array* saveDataOfEnemies() const;
    engine::Array* saveDataOfSpeaksStart() const;
    engine::Array* saveDataOfSpeaksEnd() const;
    static engine::Array* restoredLoadDataOfEnemies(engine::Ref* saved);
    static engine::Array* restoredLoadDataOfEnemiesFast(engine::Ref* savedFast, engine::Ref* setup);
    static engine::Array* restoredLoadDataOfSpeaksStart(engine::Ref* saved);
    static engine::Array* restoredLoadDataOfSpeaksEnd(engine::Ref* saved);
    bool hasNothingToSave() const;

    int _waveIndex = -1;
    int _enemyCount = 0;
    int _layoutType = 0;
    engine::RefPtr<engine::Array> _enemies;
    engine::RefPtr<engine::Array> _startTalk;
    engine::RefPtr<engine::Array> _endTalk;
    std::map<int, std::vector<float>> _convertedStartWaits;
    std::string _startWaits;
    int _bgmId = 0;
    int _battleEndTurn = -1;
    int _battleEndWait = -1;
    int _battleEndWaitSave = -1;
    int _battleEndResult = -1;
    std::string _battleEndCommand;
    float _battleEndTime = -999.0f;
    float _battleEndTimeSave = -999.0f;
    int _startEffectId = 0;
};
