/*
 * Hands the outer effect's data to the inner one, then overrides its timing.
 */
#include "Battle/Action/InnerEffect.h"

#include "Battle/Action/BattleLayerEffect.h"

namespace InnerEffect {

BattleLayerEffect* setUp(BattleLayerEffect* inner, BattleLayerEffect* outer, bool waitOff)
{
    if (inner == nullptr || outer == nullptr) {
        return inner;
    }
    inner->setup(outer->getSetupData());
    // Must follow setup, which receives the outer effect's data and could bring its delay along.
    inner->setDelay(0.0f);
    if (waitOff) {
        inner->setWaitFinish(false);
    }
    return inner;
}

} // namespace InnerEffect
