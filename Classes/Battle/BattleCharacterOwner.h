#pragma once

#include <map>
#include <vector>

namespace engine {
class Array;
}

class BattleCharacter;
class Character;
class CharacterCommand;

// What battle characters (and the motion resources that draw them) ask of the battle that creates,
// owns and saves them: its command table, its waves and running wave, and the flags a death
// raises. The battle's data manager answers these questions; it installs itself with setCurrent
// for as long as it holds a battle. With no owner installed a character behaves as one outside
// any battle, which is what the answers of this base class give.
class BattleCharacterOwner {
public:
    // The installed owner, or the base answers when none is installed; never null.
    static BattleCharacterOwner& current();
    // Not owned. An owner uninstalls itself (setCurrent(nullptr)) before it goes.
    static void setCurrent(BattleCharacterOwner* owner);

    virtual ~BattleCharacterOwner();

    // One command per command master id of the character (BattleCharacter::getCommandMasterIDs), a
    // blank command where the battle's table has none (autoreleased). Null outside a battle, which
    // gives the character the default command.
    virtual engine::Array* getCommandsMasterDataByCharacter(BattleCharacter* character);
    // The battle's command with the id, or null.
    virtual CharacterCommand* getCommandMasterDataByID(int id);
    // The turns of the forced-command cycle of the record: Character::getPatternCycleTurn(), or
    // the record's PvP cycle in a PvP battle. 0 outside a battle or for a null record: no turn
    // then matches a pattern.
    virtual int getCountMaxOfForcingCommand(Character* character);
    // The running wave's index; 0 outside a battle.
    virtual int getRunningBattleDataIndex();
    // The running wave's start waits by key (1 the units', 2 the enemies'); none outside a battle.
    virtual std::map<int, std::vector<float>> getConvertedStartWaitsOfRunningBattle();
    virtual void setDeadSomeoneInAction(bool dead);
    virtual void setNeedChangeUnitPhase(bool need);
    // The player's units, the enemies of the wave at the index, and every character of the battle
    // with one extra character per form of each transformation chain. Null outside a battle or for
    // a wave that does not exist.
    virtual engine::Array* getUnits();
    virtual engine::Array* getEnemiesOfBattle(int index);
    virtual engine::Array* getAllCharactersInBattle();

protected:
    BattleCharacterOwner() = default;
    BattleCharacterOwner(const BattleCharacterOwner&) = default;
    BattleCharacterOwner& operator=(const BattleCharacterOwner&) = default;
};
