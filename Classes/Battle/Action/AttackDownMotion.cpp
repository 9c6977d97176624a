/*
 * Prepares a 0.3-second drop to a point beside the target, on top of the shared set-up.
 */
#include "Battle/Action/AttackDownMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/MoveTo.h"

void AttackDownMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttackDown);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    if (executor != nullptr && target != nullptr) {
        // The result is a stage position, not an offset, so it goes with MoveTo.
        const engine::Vec2 point =
            BattleMotionSupport::approachPoint(*this, executor, target, settings, engine::Vec2(-100.0f, 0.0f));
        setActionNodeWithSequence(executor, engine::MoveTo::create(0.3f, point));
    }
    // Set after the base set-up, so this name replaces one given earlier, and set even when no
    // move was made.
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kAttackFly1));
}
