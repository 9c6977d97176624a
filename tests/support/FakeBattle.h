#pragma once

#include "Battle/BattleCharacterOwner.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

class BattleCharacter;
class CharacterCommand;

namespace engine {
class Array;
}

namespace testsupport {

// The battle as its characters see it, for tests of the characters and their motion resources
// while the battle's data manager is not there: a command table, units, waves of enemies with
// their start waits and a running wave, and the flags a death raises. It installs itself as the
// characters' owner for as long as it lives.
class FakeBattle : public BattleCharacterOwner {
public:
    FakeBattle();
    ~FakeBattle() override;
    FakeBattle(const FakeBattle&) = delete;
    FakeBattle& operator=(const FakeBattle&) = delete;

    void addCommand(CharacterCommand* command);
    void addUnit(BattleCharacter* unit);
    void addEnemy(int wave, BattleCharacter* enemy);
    void setRunningBattleIndex(int index) { _runningIndex = index; }
    void setStartWaits(int wave, std::map<int, std::vector<float>> waits) { _startWaits[wave] = std::move(waits); }
    // A PvP battle cycles its forced commands over the record's own pattern count.
    void setPvP(bool pvp) { _pvp = pvp; }

    bool deadSomeoneInAction = false;
    bool needChangeUnitPhase = false;

    // One command per command master id, a blank where the table has none.
    engine::Array* getCommandsMasterDataByCharacter(BattleCharacter* character) override;
    CharacterCommand* getCommandMasterDataByID(int id) override;
    int getCountMaxOfForcingCommand(Character* character) override;
    int getRunningBattleDataIndex() override { return _runningIndex; }
    std::map<int, std::vector<float>> getConvertedStartWaitsOfRunningBattle() override;
    void setDeadSomeoneInAction(bool dead) override { deadSomeoneInAction = dead; }
    void setNeedChangeUnitPhase(bool need) override { needChangeUnitPhase = need; }
    engine::Array* getUnits() override;
    engine::Array* getEnemiesOfBattle(int index) override;
    // The units, then the enemies of every wave.
    engine::Array* getAllCharactersInBattle() override;

private:
    std::vector<engine::RefPtr<CharacterCommand>> _commands;
    std::vector<engine::RefPtr<BattleCharacter>> _units;
    std::map<int, std::vector<engine::RefPtr<BattleCharacter>>> _enemies;
    std::map<int, std::map<int, std::vector<float>>> _startWaits;
    int _runningIndex = 0;
    bool _pvp = false;
};

} // namespace testsupport
