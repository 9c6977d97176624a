#pragma once

#include "Battle/BattleCharacter.h"

// An enemy, numbered from 11 in its wave's order and always on the field. Early in the first wave
// it holds back its stronger commands.
class BattleEnemy : public BattleCharacter {
public:
    // Autoreleased; null when it cannot be made.
    static BattleEnemy* createWithCharacterNumber(unsigned int number);
    static BattleEnemy* createDummyWithCharacterNumber(unsigned int number);

    // An enemy on the field.
    bool initWithCharacterNumber(unsigned int number) override;
    // An enemy, not placed.
    bool initDummyWithCharacterNumber(unsigned int number) override;
    // In the first wave, up to the enemy's second turn, only its commands of level 1 or less.
    engine::Array* getExecutableCommands() override;
    using BattleCharacter::setupStartWait;
    // The wave's enemy start wait at the enemy's place (number - 11).
    void setupStartWait() override;
};
