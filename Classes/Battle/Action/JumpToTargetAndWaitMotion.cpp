/*
 * Sends the executor in a jump to a point above its approach position and holds it there for a set
 * time. Set-up builds the movement as a sequence on the action node; play starts the take-off and
 * flying animations beside it, so the two run in parallel.
 */
#include "Battle/Action/JumpToTargetAndWaitMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/Sequence.h"
#include "engine/skeleton/SkeletonAnimation.h"

void JumpToTargetAndWaitMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                      engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpToTargetAndWait);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    // The approach point needs both characters; without them no jump is built here.
    if (executor == nullptr || target == nullptr) {
        return;
    }
    // The end lies 120 points above the approach point: (300, 200) becomes (300, 320).
    const engine::Vec2 end =
        BattleMotionSupport::approachPoint(*this, executor, target, settings, engine::Vec2(-200.0f, 0.0f)) +
        engine::Vec2(0.0f, 120.0f);
    const float duration = BattleMotionSupport::numberSetting(settings, "ActionDuration", 0.5f);
    const float height = BattleMotionSupport::numberSetting(settings, "JumpHeight", 120.0f);
    const float wait = BattleMotionSupport::numberSetting(settings, "Duration", 0.0f);
    // The wait belongs to the same sequence: a 0.5 second jump with "Duration" 1 takes 1.5 seconds
    // in all.
    setActionNodeWithSequence(executor, engine::Sequence::create(engine::JumpTo::create(duration, end, height, 1),
                                                                 engine::DelayTime::create(wait)));
}

void JumpToTargetAndWaitMotion::play(engine::Node* node)
{
    engine::SkeletonAnimation* skeleton = BattleMotionSupport::replaceSkeletonNode(*this, node);
    // Without a skeleton the jump is not started either.
    if (skeleton == nullptr) {
        return;
    }
    const std::string fly = BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpFly);
    BattleMotionSupport::playChain(
        skeleton, {BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpFirst), fly}, false);
    // The reported name becomes the chain's last animation, the one the character is left in.
    setActionName(fly);
    engine::Node* actionNode = getActionNode();
    if (actionNode != nullptr && getActionNodeSequence() != nullptr) {
        actionNode->runAction(getActionNodeSequence());
    }
    if (engine::ActionInterval* action = getSkeletonAction()) {
        skeleton->runAction(action);
    }
}
