#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/ParticleSystem.h"

class BattleCCBEffect;

namespace engine {
class Node;
}

// The particle burst a header counter plays when a collected coin, mana or box arrives: the
// particle system taken out of the collected-drop layout effect, kept on its own so that it can
// be restarted on every arrival without building the layout again.
class BattleDropItemEffect {
public:
    // Takes the layout's first particle system, at the effect's position; a null effect, or one
    // without a layout or a particle system, leaves the wrapper empty.
    explicit BattleDropItemEffect(BattleCCBEffect* effect);
    virtual ~BattleDropItemEffect();

    BattleDropItemEffect(const BattleDropItemEffect&) = delete;
    BattleDropItemEffect& operator=(const BattleDropItemEffect&) = delete;

    // Nothing when the node or the particle system is missing.
    void addTo(engine::Node* node);
    // Restarts the burst.
    void play();
    void stop();

    engine::ParticleSystem* getParticle() const { return _particle.get(); }

private:
    engine::RefPtr<engine::ParticleSystem> _particle;
};
