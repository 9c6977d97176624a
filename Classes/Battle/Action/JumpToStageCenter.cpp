/*
 * Computes a jump to a fixed point in two stages: the short setup picks the id and the defaults,
 * the long one applies the settings and stores the jump. Subclasses reuse the long one with
 * another end point.
 */
#include "Battle/Action/JumpToStageCenter.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

void JumpToStageCenter::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpToStageCenter);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    setup(executor, target, settings, getStageCenter(), kDefaultDuration, kDefaultHeight);
}

// Sets no id or files, so the caller must have done so first.
void JumpToStageCenter::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings, const engine::Vec2& end, float duration, float height)
{
    // A setting wins over the argument: "ActionDuration" 0.8 replaces the default 0.5.
    setJump(end, BattleMotionSupport::numberSetting(settings, "ActionDuration", duration),
            BattleMotionSupport::numberSetting(settings, "JumpHeight", height));
    setActionNodeWithSequence(executor, nullptr);
    BattleCharacterMotion::setup(executor, target, settings);
}
