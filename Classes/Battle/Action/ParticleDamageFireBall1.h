#pragma once

#include "Battle/Action/ParticleSystemEffect.h"

// The flame ball of the fire magic, set up without data by the magic effects.
class ParticleDamageFireBall1 : public ParticleSystemEffect {
public:
    ENGINE_CREATE_FUNC(ParticleDamageFireBall1)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "ParticleDamageFireBall1"; }
};
