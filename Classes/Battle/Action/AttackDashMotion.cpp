/*
 * Prepares a one-second run toward the target on top of the shared set-up.
 */
#include "Battle/Action/AttackDashMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/MoveBy.h"

void AttackDashMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttackDash);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    // Without both layers there is no approach to compute, so no move is set here. The vector is
    // an offset, hence MoveBy and not MoveTo.
    if (executor != nullptr && target != nullptr) {
        const engine::Vec2 vector =
            BattleMotionSupport::approachVector(*this, executor, target, settings, engine::Vec2(-100.0f, 0.0f));
        setActionNodeWithSequence(executor, engine::MoveBy::create(1.0f, vector));
    }
}
