/*
 * Prepares a landing animation together with a fade that runs on the skeleton as its own action,
 * separate from any movement of the character.
 */
#include "Battle/Action/JumpDownAndFadeInMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

void JumpDownAndFadeInMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                    engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpDownFadeIn);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    const float duration = BattleMotionSupport::numberSetting(settings, "ActionDuration", 0.2f);
    // Set after the base set-up so that the landing animation's name is the one that stays.
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpLast));
    // The zero-length fade comes first to drop the opacity to 0; without it the fade in would have
    // no invisible start.
    setSkeletonAction(engine::Sequence::create(engine::FadeTo::create(0.0f, 0), engine::FadeIn::create(duration)));
}
