/*
 * Finds the place under the character's feet in setup and starts the particles on itself in play,
 * before handing over to the base play.
 */
#include "Battle/Action/CharacterBottomParticlesEffect.h"

#include "Battle/Action/CharacterParticlesPlacement.h"

void CharacterBottomParticlesEffect::setup(engine::Dictionary* data)
{
    _id = 13;
    BattleLayerEffect::setup(data);
    setPosition(getPositionCharacterUnderFoot(CharacterParticlesPlacement::characterNumber(this, data)));
}

void CharacterBottomParticlesEffect::play(engine::Node* node)
{
    CharacterParticlesPlacement::executeParticles(this);
    BattleLayerEffect::play(node);
}
