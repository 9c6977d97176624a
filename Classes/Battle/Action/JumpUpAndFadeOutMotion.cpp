/*
 * Configures a motion that shows the first jump animation under a fade-out; playing it is left to
 * the base class.
 */
#include "Battle/Action/JumpUpAndFadeOutMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"

#include "engine/actions/FadeOut.h"

void JumpUpAndFadeOutMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                   engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpUpFadeOut);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    const float duration = BattleMotionSupport::numberSetting(settings, "ActionDuration", 0.2f);
    // The name and the fade are set after the base set-up, so they stand whatever that call left
    // in their place.
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpFirst));
    setSkeletonAction(engine::FadeOut::create(duration));
}
