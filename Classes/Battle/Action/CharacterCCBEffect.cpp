/*
 * Runs an inner layout effect on itself and takes over its position at play time.
 */
#include "Battle/Action/CharacterCCBEffect.h"

#include "Battle/Action/BattleCCBEffectCreator.h"
#include "Battle/Action/InnerEffect.h"

void CharacterCCBEffect::setup(engine::Dictionary* data)
{
    _id = 14;
    BattleLayerEffect::setup(data);
}

void CharacterCCBEffect::play(engine::Node* node)
{
    if (BattleLayerEffect* inner = InnerEffect::setUp(BattleCCBEffectCreator::createByID(42), this, true)) {
        // Copied before the inner position is cleared; in the other order this effect would land
        // at the origin.
        setPosition(inner->getPosition());
        inner->setPosition(0.0f, 0.0f);
        inner->execute(this);
    }
    BattleLayerEffect::play(node);
}
