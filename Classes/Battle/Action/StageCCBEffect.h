#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// A stage layout effect (id 43) played through this effect.
class StageCCBEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(StageCCBEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "StageCCBEffect"; }
};
