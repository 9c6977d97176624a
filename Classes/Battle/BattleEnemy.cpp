/*
 * Stamps the enemy type on a character only after the base init has succeeded, and overrides the
 * base's command list and start wait for enemies.
 */
#include "Battle/BattleEnemy.h"

#include "Battle/BattleCharacterOwner.h"
#include "Battle/CharacterCommand.h"
#include "engine/base/Array.h"

BattleEnemy* BattleEnemy::createWithCharacterNumber(unsigned int number)
{
    return createNumbered<BattleEnemy>(number, false);
}

BattleEnemy* BattleEnemy::createDummyWithCharacterNumber(unsigned int number)
{
    return createNumbered<BattleEnemy>(number, true);
}

bool BattleEnemy::initWithCharacterNumber(unsigned int number)
{
    if (!BattleCharacter::initWithCharacterNumber(number)) {
        return false;
    }
    setCharacterType(CHARACTER_TYPE_ENEMY);
    setPositionStatus(POSITION_STATUS_FIELD);
    return true;
}

bool BattleEnemy::initDummyWithCharacterNumber(unsigned int number)
{
    if (!BattleCharacter::initDummyWithCharacterNumber(number)) {
        return false;
    }
    setCharacterType(CHARACTER_TYPE_ENEMY);
    return true;
}

engine::Array* BattleEnemy::getExecutableCommands()
{
    engine::Array* commands = BattleCharacter::getExecutableCommands();
    if (!commands || BattleCharacterOwner::current().getRunningBattleDataIndex() != 0 || getElapsedTurn() > 2) {
        return commands;
    }
    engine::Array* light = engine::Array::create();
    for (engine::Ref* item : *commands) {
        auto* command = dynamic_cast<CharacterCommand*>(item);
        if (command && command->getLevel() <= 1) {
            light->addObject(command);
        }
    }
    // Null, not an empty array, when no command is light enough;
    // BattleLogics::createSelectCommandList reads null as having nothing to choose from.
    return light->count() > 0 ? light : nullptr;
}

void BattleEnemy::setupStartWait()
{
    // Enemy numbers start at 11, so number 13 asks for place 2, while a number below 11 would give
    // a negative place.
    BattleCharacter::setupStartWait(2, static_cast<int>(getCharacterNumber()) - 11);
}
