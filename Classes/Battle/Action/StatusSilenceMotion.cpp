/*
 * Silence goes by the ID kLock here; everything else is left to the shared idling set-up.
 */
#include "Battle/Action/StatusSilenceMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void StatusSilenceMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kLock, "damage.json", executor, target, settings);
}
