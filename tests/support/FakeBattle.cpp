/*
 * Answers the characters' questions about their battle from plain containers that a test fills
 * beforehand. The constructor installs the object as the current owner and the destructor clears
 * it. The add methods keep references to what they are given, and the array getters build a new
 * engine array on each call, so changing a returned array leaves the stored lists alone.
 */
#include "support/FakeBattle.h"

#include "Battle/BattleCharacter.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "engine/base/Array.h"

namespace testsupport {

namespace {

engine::Array* arrayOf(const std::vector<engine::RefPtr<BattleCharacter>>& characters)
{
    engine::Array* array = engine::Array::create();
    for (const auto& character : characters) {
        array->addObject(character.get());
    }
    return array;
}

} // namespace

FakeBattle::FakeBattle()
{
    setCurrent(this);
}

FakeBattle::~FakeBattle()
{
    // The owner becomes null rather than an earlier one, so keep one of these alive at a time:
    // when either of two ends, no owner is set.
    setCurrent(nullptr);
}

void FakeBattle::addCommand(CharacterCommand* command)
{
    _commands.emplace_back(command);
}

void FakeBattle::addUnit(BattleCharacter* unit)
{
    _units.emplace_back(unit);
}

void FakeBattle::addEnemy(int wave, BattleCharacter* enemy)
{
    _enemies[wave].emplace_back(enemy);
}

engine::Array* FakeBattle::getCommandsMasterDataByCharacter(BattleCharacter* character)
{
    engine::Array* commands = engine::Array::create();
    for (int id : character->getCommandMasterIDs()) {
        CharacterCommand* command = getCommandMasterDataByID(id);
        // The blank keeps the array in step with the ids: for ids 5, 9, 7 with no command 9, index
        // 2 still holds command 7.
        commands->addObject(command ? command : CharacterCommand::createBlank());
    }
    return commands;
}

CharacterCommand* FakeBattle::getCommandMasterDataByID(int id)
{
    // The search runs in the order of adding, so with a duplicate id the command added first wins.
    for (const auto& command : _commands) {
        if (command->getID() == id) {
            return command.get();
        }
    }
    return nullptr;
}

int FakeBattle::getCountMaxOfForcingCommand(Character* character)
{
    if (!character) {
        return 0;
    }
    return _pvp ? character->getPatternCycleTurnForPvP() : Character::getPatternCycleTurn();
}

std::map<int, std::vector<float>> FakeBattle::getConvertedStartWaitsOfRunningBattle()
{
    const auto found = _startWaits.find(_runningIndex);
    return found == _startWaits.end() ? std::map<int, std::vector<float>>{} : found->second;
}

engine::Array* FakeBattle::getUnits()
{
    return arrayOf(_units);
}

engine::Array* FakeBattle::getEnemiesOfBattle(int index)
{
    const auto found = _enemies.find(index);
    // A wave that was never added gives null, not an empty array.
    return found == _enemies.end() ? nullptr : arrayOf(found->second);
}

engine::Array* FakeBattle::getAllCharactersInBattle()
{
    engine::Array* all = arrayOf(_units);
    // The map is sorted by wave number, so waves added as 2, then 0 come out as 0, then 2.
    for (const auto& [wave, enemies] : _enemies) {
        all->addObjectsFromArray(arrayOf(enemies));
    }
    return all;
}

} // namespace testsupport
