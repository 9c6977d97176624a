/*
 * Plays a layout effect inside itself, then runs its own base play.
 */
#include "Battle/Action/StageCCBEffect.h"

#include "Battle/Action/BattleCCBEffectCreator.h"
#include "Battle/Action/InnerEffect.h"

void StageCCBEffect::setup(engine::Dictionary* data)
{
    _id = 21;
    BattleLayerEffect::setup(data);
}

void StageCCBEffect::play(engine::Node* node)
{
    // A null result skips the layout, but the base play still runs.
    if (BattleLayerEffect* inner = InnerEffect::setUp(BattleCCBEffectCreator::createByID(43), this, false)) {
        inner->execute(this);
    }
    BattleLayerEffect::play(node);
}
