#pragma once

#include "Debug/BattleExt/TestBattleCharacter.h"

// An enemy of a test battle (see TestBattleCharacter). In the command test it offers every
// executable command from the start, so the chosen command is used at once; the other tests keep
// the enemy's normal early-wave restraint.
class TestBattleEnemy : public TestBattleCharacter<BattleEnemy> {
public:
    // Autoreleased; none when the enemy cannot be initialised with the number.
    static TestBattleEnemy* createWithCharacterNumber(unsigned int number);

    engine::Array* getExecutableCommands() override;
};
