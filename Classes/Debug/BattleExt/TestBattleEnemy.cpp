/*
 * Creates numbered test enemies and picks their command source by the running debug type:
 * BattleCharacter directly in the command test, the TestBattleCharacter template otherwise.
 */
#include "Debug/BattleExt/TestBattleEnemy.h"

#include "Debug/BattleExt/BattleDebugDataManager.h"

TestBattleEnemy* TestBattleEnemy::createWithCharacterNumber(unsigned int number)
{
    return createNumbered<TestBattleEnemy>(number, false);
}

engine::Array* TestBattleEnemy::getExecutableCommands()
{
    if (BattleDebugDataManager::runningDebugType() == BattleDebugDataManager::DEBUG_TYPE_COMMAND) {
        return BattleCharacter::getExecutableCommands();
    }
    return TestBattleCharacter<BattleEnemy>::getExecutableCommands();
}
