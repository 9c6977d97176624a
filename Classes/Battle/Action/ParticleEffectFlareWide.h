#pragma once

#include "Battle/Action/ParticleSystemEffect.h"

// A wide flare at the bottom centre of the node it plays on.
class ParticleEffectFlareWide : public ParticleSystemEffect {
public:
    ENGINE_CREATE_FUNC(ParticleEffectFlareWide)

    void setup(engine::Dictionary* data) override;
    void execute(engine::Node* node) override;

    std::string getDumpClassName() const override { return "ParticleEffectFlareWide"; }
};
