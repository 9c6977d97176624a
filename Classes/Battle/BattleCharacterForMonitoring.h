#pragma once

#include "Battle/BattleCharacter.h"

// The character the battle-end monitor keeps beside the real ones: number 950, never placed, its
// wait standing for what is left of the battle's wait limit.
class BattleCharacterForMonitoring : public BattleCharacter {
public:
    static constexpr unsigned int kCharacterNumber = 950;

    // Autoreleased and initialised; null when it cannot be made.
    static BattleCharacterForMonitoring* create();

    BattleCharacterForMonitoring() = default;

    // The dummy initialisation with number 950.
    virtual bool init();
    // Sets the character up from the dummy dictionary as master 30533 of attack type 33, flying,
    // at the system's agility.
    void setupEndWait();
};
