#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// A character layout effect (id 42) under the feet of the character the data names.
class CharacterBottomCCBEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterBottomCCBEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "CharacterBottomCCBEffect"; }
};
