/*
 * Takes its place under the character's feet in setup, then on play runs an inner layout effect on
 * itself before the base play.
 */
#include "Battle/Action/CharacterBottomCCBEffect.h"

#include "Battle/Action/BattleCCBEffectCreator.h"
#include "Battle/Action/CharacterParticlesPlacement.h"
#include "Battle/Action/InnerEffect.h"

void CharacterBottomCCBEffect::setup(engine::Dictionary* data)
{
    _id = 15;
    BattleLayerEffect::setup(data);
    setPosition(getPositionCharacterUnderFoot(CharacterParticlesPlacement::characterNumber(this, data)));
}

void CharacterBottomCCBEffect::play(engine::Node* node)
{
    if (BattleLayerEffect* inner = InnerEffect::setUp(BattleCCBEffectCreator::createByID(42), this, true)) {
        // Cleared so that the inner effect adds no offset to the place under the feet.
        inner->setPosition(0.0f, 0.0f);
        inner->execute(this);
    }
    BattleLayerEffect::play(node);
}
