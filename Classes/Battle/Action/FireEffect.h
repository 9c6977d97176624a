#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// The fire spell: one small fire ball flies from the executor to the target in a second.
class FireEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(FireEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "FireEffect"; }
};
