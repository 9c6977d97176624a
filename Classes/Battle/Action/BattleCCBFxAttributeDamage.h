#pragma once

#include "Battle/Action/BattleCCBEffectCharacter.h"

#include <string>

// An attribute hit: the layout and sound of the executor's attack attribute for the command, in
// the grade of the executor's rarity. Its particle systems start again each time it plays.
class BattleCCBFxAttributeDamage : public BattleCCBEffectCharacter {
public:
    ENGINE_CREATE_FUNC(BattleCCBFxAttributeDamage)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    // Never filled: the hit's sound comes by mapping number.
    virtual const std::string& getSoundFilepath() { return _soundFilepath; }

    std::string getDumpClassName() const override { return "BattleCCBFxAttributeDamage"; }

private:
    std::string _soundFilepath;
};
