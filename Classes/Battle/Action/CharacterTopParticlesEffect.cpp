#include "Battle/Action/CharacterTopParticlesEffect.h"

#include "Battle/Action/CharacterParticlesPlacement.h"

void CharacterTopParticlesEffect::setup(engine::Dictionary* data)
{
    _id = 12;
    BattleLayerEffect::setup(data);
    setPosition(getPositionCharacterOverHead(CharacterParticlesPlacement::characterNumber(this, data)));
}

void CharacterTopParticlesEffect::play(engine::Node* node)
{
    CharacterParticlesPlacement::executeParticles(this);
    BattleLayerEffect::play(node);
}
