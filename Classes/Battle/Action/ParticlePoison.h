#pragma once

#include "Battle/Action/ParticleSystemEffect.h"

// Poison bubbles under the feet of the target for a second and a half.
class ParticlePoison : public ParticleSystemEffect {
public:
    ENGINE_CREATE_FUNC(ParticlePoison)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "ParticlePoison"; }
};
