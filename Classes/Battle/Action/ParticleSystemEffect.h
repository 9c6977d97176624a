#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/scene/ParticleSystem.h"

// One particle file as a battle effect. A file with a duration of its own sets the effect's
// duration; an endless emitter keeps the one given. Particle effects never hold up an action and
// play no sound file.
class ParticleSystemEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(ParticleSystemEffect)

    ~ParticleSystemEffect() override;

    bool init() override;
    void setup(engine::Dictionary* data) override;
    void execute(engine::Node* node) override;
    void play(engine::Node* node) override;
    void finish() override;

    // Null when the file did not load.
    engine::ParticleSystem* getParticleSystem() const { return _particleSystem.get(); }

    std::string getDumpClassName() const override { return "ParticleSystemEffect"; }

protected:
    engine::RefPtr<engine::ParticleSystem> _particleSystem;
};
