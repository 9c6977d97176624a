/*
 * Loads the flare during set-up and places it just before the base class executes it.
 */
#include "Battle/Action/ParticleEffectFlareWide.h"

#include "engine/scene/ParticleSystem.h"

void ParticleEffectFlareWide::setup(engine::Dictionary* data)
{
    _id = 34;
    _filepath = "particles/flare_wide.plist";
    _waitFinish = false;
    ParticleSystemEffect::setup(data);
}

void ParticleEffectFlareWide::execute(engine::Node* node)
{
    if (node != nullptr) {
        // A node 300 points wide puts it at (150, 0).
        setPosition(node->getContentSize().width / 2.0f, 0.0f);
    }
    ParticleSystemEffect::execute(node);
}
