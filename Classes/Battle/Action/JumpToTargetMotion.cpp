/*
 * Computes a jump in one step and performs it in another. The set-up derives the landing point,
 * duration and height from the settings and keeps them through setJump; play then queues three
 * animations on the skeleton and starts the movement on the action node. The set-up has to run
 * first, because the stored jump is otherwise zero seconds long and ends at (0, 0).
 */
#include "Battle/Action/JumpToTargetMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/JumpTo.h"
#include "engine/skeleton/SkeletonAnimation.h"

void JumpToTargetMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpToTarget);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    setJump(BattleMotionSupport::approachPoint(*this, executor, target, settings, engine::Vec2(-100.0f, 0.0f)),
            BattleMotionSupport::numberSetting(settings, "ActionDuration", 0.5f),
            BattleMotionSupport::numberSetting(settings, "JumpHeight", 100.0f));
    // No sequence is given here, since play builds the movement itself from the stored values.
    setActionNodeWithSequence(executor, nullptr);
    BattleCharacterMotion::setup(executor, target, settings);
}

void JumpToTargetMotion::setJump(const engine::Vec2& end, float duration, float height)
{
    _endPosition = end;
    _duration = duration;
    _jumpHeight = height;
}

void JumpToTargetMotion::play(engine::Node* node)
{
    engine::SkeletonAnimation* skeleton = BattleMotionSupport::replaceSkeletonNode(*this, node);
    if (skeleton == nullptr) {
        return;
    }
    const std::string last = BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpLast);
    BattleMotionSupport::playChain(
        skeleton,
        {BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpFirst),
         BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpFly), last},
        false);
    // The last animation of the chain gives the action name, so the motion's end follows
    // "jump-last" and not the earlier two.
    setActionName(last);
    if (engine::Node* actionNode = getActionNode()) {
        // The final 1 makes it a single arc, whose peak is _jumpHeight.
        actionNode->runAction(engine::JumpTo::create(_duration, _endPosition, _jumpHeight, 1));
    }
    // The skeleton action runs on the skeleton while the jump runs on the action node, so both go
    // on at once.
    if (engine::ActionInterval* action = getSkeletonAction()) {
        skeleton->runAction(action);
    }
}
