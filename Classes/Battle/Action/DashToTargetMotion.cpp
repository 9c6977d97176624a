/*
 * Computes a run from the executor's position toward the target at set-up, then plays it as a
 * looping animation with a move beside it. The short setup works out start, end and duration and
 * passes them to the long one, which stores them for play.
 */
#include "Battle/Action/DashToTargetMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/ActionCalculator.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/skeleton/SkeletonAnimation.h"

void DashToTargetMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    // A null executor starts the run at the origin.
    const engine::Vec2 start = executor != nullptr ? executor->getPosition() : engine::Vec2(0.0f, 0.0f);
    const engine::Vec2 vector =
        BattleMotionSupport::approachVector(*this, executor, target, settings, engine::Vec2(-100.0f, 0.0f));
    // Just the horizontal part of the approach sets the default time; a difference in height adds
    // nothing to it.
    const float duration = BattleMotionSupport::numberSetting(
        settings, "ActionDuration", ActionCalculator::durationOfCharacterDashByDistance(vector.x));
    setup(executor, target, settings, start, start + vector, duration);
}

void DashToTargetMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings, const engine::Vec2& start, const engine::Vec2& end,
                               float duration)
{
    setID(BattleCharacterMotionCreator::kDashToTarget);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
    setActionNodeWithSequence(executor, nullptr);
    _duration = duration;
    _startPosition = start;
    _endPosition = end;
}

void DashToTargetMotion::play(engine::Node* node)
{
    engine::SkeletonAnimation* skeleton = BattleMotionSupport::replaceSkeletonNode(*this, node);
    if (skeleton == nullptr) {
        return;
    }
    const std::string dash = BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kDash);
    // The animation is the plain dash, taken by kDash's name, while the motion's own id stays
    // kDashToTarget and serves as the action tag below.
    skeleton->setAnimation(0, dash, getLoop());
    setActionName(dash);
    // The zero-second move puts the node at the stored start before the run, wherever an earlier
    // motion left it.
    BattleMotionSupport::runReplacingTag(getActionNode(),
                                         engine::Sequence::create(engine::MoveTo::create(0.0f, _startPosition),
                                                                  engine::MoveTo::create(_duration, _endPosition)),
                                         getID());
}
