#pragma once

#include "engine/scene/Layer.h"

class BattleCharacter;

// The icons of the buffs and status effects a character carries. This form draws no icons: it
// is placed and mirrored for a character view, and refreshing it changes nothing.
class BattleAddedEffectsLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleAddedEffectsLayer)

    bool init() override;
    // Units at scale 0.6; enemies mirrored: x negated, scale (-0.6, 0.6).
    void setupForCharacterLayer(BattleCharacter* character);
    void updateWithCharacter(BattleCharacter* /*character*/) {}

    std::string getDumpClassName() const override { return "BattleAddedEffectsLayer"; }
};
