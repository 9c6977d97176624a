#pragma once

#include "Battle/Action/BattleCCBEffectCharacter.h"

// A weapon hit: the layout and sound of one of the damage effects that the executor's attack type
// configures, in the grade of the executor's rarity. An attack type without damage effects shows
// nothing and plays no sound.
class BattleCCBFxDamage : public BattleCCBEffectCharacter {
public:
    ENGINE_CREATE_FUNC(BattleCCBFxDamage)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "BattleCCBFxDamage"; }
};
