/*
 * Moves the executor beside the target during set-up, then lets the parent prepare the landing and
 * its fade.
 */
#include "Battle/Action/JumpDownFadeToTarget.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

void JumpDownFadeToTarget::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                 engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpDownFadeToTarget);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    // With either character missing the executor stays where it is and still fades in.
    if (executor != nullptr && target != nullptr) {
        // A direct placement, not an action, so the executor stands there before play begins.
        executor->setPosition(
            BattleMotionSupport::approachPoint(*this, executor, target, settings, engine::Vec2(-100.0f, 0.0f)));
    }
    JumpDownAndFadeInMotion::setup(executor, target, settings);
}
