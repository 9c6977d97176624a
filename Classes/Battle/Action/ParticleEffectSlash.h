#pragma once

#include "Battle/Action/ParticleSystemEffect.h"

// A weapon slash, in one of four colours at random, turned for characters of type 1.
class ParticleEffectSlash : public ParticleSystemEffect {
public:
    ENGINE_CREATE_FUNC(ParticleEffectSlash)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "ParticleEffectSlash"; }
};
