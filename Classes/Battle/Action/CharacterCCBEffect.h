#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// A character layout effect (id 42) played through this effect, which takes the place the inner
// effect chose at the character (its x and centre height).
class CharacterCCBEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterCCBEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "CharacterCCBEffect"; }
};
