/*
 * Sets only the motion's ID; no file, texture or loop default goes in before the base set-up.
 */
#include "Battle/Action/PlayMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void PlayMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kPlay);
    BattleCharacterMotion::setup(executor, target, settings);
}
