/*
 * Supplies its own id and an end point level with the target, then relies on the parent's longer
 * setup.
 */
#include "Battle/Action/JumpToStageCenterWithTargetY.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Stage/BattleCharacterLayer.h"

void JumpToStageCenterWithTargetY::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                         engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpToStageCenterWithTargetY);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    const engine::Vec2 center = getStageCenter();
    // The target's height is read once here, so a target that moves later does not shift the end
    // point.
    setup(executor, target, settings, engine::Vec2(center.x, target != nullptr ? target->getPosition().y : center.y),
          kDefaultDuration, kDefaultHeight);
}
