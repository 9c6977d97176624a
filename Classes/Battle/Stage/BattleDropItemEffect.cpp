/*
 * Takes the first particle system out of a layout effect and holds a reference of its own to it,
 * so that it can hang on another node and be restarted there; without one, the calls do nothing.
 */
#include "Battle/Stage/BattleDropItemEffect.h"

#include "Battle/Action/BattleCCBEffect.h"

BattleDropItemEffect::BattleDropItemEffect(BattleCCBEffect* effect)
{
    BattleCCBEffect* layout = effect ? effect->getCCBLayer() : nullptr;
    if (layout == nullptr) {
        return;
    }
    // Only direct children are looked at, so a particle system nested deeper in the layout is not
    // found.
    for (engine::Node* child : layout->getChildren()) {
        if (auto* particle = dynamic_cast<engine::ParticleSystem*>(child)) {
            _particle = particle;
            break;
        }
    }
    if (!_particle) {
        return;
    }
    _particle->setPosition(effect->getPosition());
    // Kept without clean-up: the burst is played again on its new parent.
    _particle->removeFromParentAndCleanup(false);
}

BattleDropItemEffect::~BattleDropItemEffect() = default;

void BattleDropItemEffect::addTo(engine::Node* node)
{
    if (node != nullptr && _particle) {
        node->addChild(_particle.get());
    }
}

void BattleDropItemEffect::play()
{
    if (_particle) {
        _particle->resetSystem();
    }
}

void BattleDropItemEffect::stop()
{
    if (_particle) {
        _particle->stopSystem();
    }
}
