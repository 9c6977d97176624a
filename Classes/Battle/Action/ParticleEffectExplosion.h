#pragma once

#include "Battle/Action/ParticleSystemEffect.h"

// An explosion dome at the bottom centre of the node it plays on, at twice the file's scale.
class ParticleEffectExplosion : public ParticleSystemEffect {
public:
    ENGINE_CREATE_FUNC(ParticleEffectExplosion)

    void setup(engine::Dictionary* data) override;
    void execute(engine::Node* node) override;

    std::string getDumpClassName() const override { return "ParticleEffectExplosion"; }
};
