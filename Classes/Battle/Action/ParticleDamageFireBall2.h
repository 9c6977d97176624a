#pragma once

#include "Battle/Action/ParticleSystemEffect.h"

// The glowing core of the fire magic's ball, set up without data by the magic effects.
class ParticleDamageFireBall2 : public ParticleSystemEffect {
public:
    ENGINE_CREATE_FUNC(ParticleDamageFireBall2)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "ParticleDamageFireBall2"; }
};
