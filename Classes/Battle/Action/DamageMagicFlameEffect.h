#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// Flames under the feet of the target of a fire spell.
class DamageMagicFlameEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(DamageMagicFlameEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "DamageMagicFlameEffect"; }
};
