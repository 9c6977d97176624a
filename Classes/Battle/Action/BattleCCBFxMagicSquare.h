#pragma once

#include "Battle/Action/BattleCCBEffectCharacter.h"

// The magic circle under a caster, for two seconds at the origin of the node it plays on.
class BattleCCBFxMagicSquare : public BattleCCBEffectCharacter {
public:
    ENGINE_CREATE_FUNC(BattleCCBFxMagicSquare)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "BattleCCBFxMagicSquare"; }
};
