#pragma once

#include "Battle/BattleCharacter.h"

// A character made only to show a unit's skeletal motion outside a battle (loading, download and
// resource-update screens, the motion player): a dummy whose master record carries just what the
// motion resources choose files by.
class BattleCharacterForMotion : public BattleCharacter {
public:
    struct Config {
        unsigned int characterNumber = 0;
        int masterId = 0;
        int attackType = 0;
        int move = 0;
        int attribute = 0;
        // The character folder the motion resources copy the character's files into.
        int folderNumber = 0;
    };

    // Autoreleased; null when it cannot be made.
    static BattleCharacterForMotion* create(Config config);

    BattleCharacterForMotion() = default;

    // The dummy initialisation with the config's number, then a set-up from an empty master record
    // with the config's master id, attack type, move and attribute.
    virtual bool initWithConfig(Config config);
};
