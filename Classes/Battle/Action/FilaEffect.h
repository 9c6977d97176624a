#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// The stronger fire spell: a fire ball with a trail flies from the executor to the target.
class FilaEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(FilaEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "FilaEffect"; }
};
