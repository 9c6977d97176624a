/*
 * Hops the character home in one or two jumps. Set-up fixes the hop count from the distance, and
 * play queues one pair of jump animations per hop, so that the move and the animations stay
 * matched. Play also remembers the last queued entry, which finish uses to ignore earlier
 * landings.
 */
#include "Battle/Action/BackPositionByStepMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/JumpTo.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>
#include <string>
#include <vector>

void BackPositionByStepMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                     engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kBackStep);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    if (executor == nullptr) {
        return;
    }
    const engine::Vec2 home = executor->getDefaultPosition();
    // Only the horizontal distance counts: 250 points give two hops in 0.4 seconds, while exactly
    // 200 still give one in 0.2.
    _stepCount = std::fabs(home.x - executor->getPosition().x) > 200.0f ? 2 : 1;
    setActionNodeWithSequence(executor,
                              engine::JumpTo::create(static_cast<float>(_stepCount) * 0.2f, home, 20.0f, _stepCount));
}

void BackPositionByStepMotion::play(engine::Node* node)
{
    engine::SkeletonAnimation* skeleton = BattleMotionSupport::replaceSkeletonNode(*this, node);
    if (skeleton == nullptr) {
        return;
    }
    const std::string first = BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpFirst);
    const std::string last = BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJumpLast);
    setActionName(last);
    std::vector<std::string> chain;
    // Two hops queue first, last, first, last.
    for (int step = 0; step < _stepCount; ++step) {
        chain.push_back(first);
        chain.push_back(last);
    }
    _chainEnd = BattleMotionSupport::playChain(skeleton, chain, false);
    engine::Node* actionNode = getActionNode();
    // The move was built in set-up; without an executor there may be none, and only the animation
    // plays.
    if (actionNode != nullptr && getActionNodeSequence() != nullptr) {
        actionNode->runAction(getActionNodeSequence());
    }
    if (engine::ActionInterval* action = getSkeletonAction()) {
        skeleton->runAction(action);
    }
}

void BackPositionByStepMotion::finish()
{
    // While track 0 shows another entry than the last one, the call is dropped. Before play has
    // queued a chain the pointer is null and the call goes through.
    if (_chainEnd != nullptr && getCurrentTrackEntry(0) != _chainEnd) {
        return;
    }
    BattleCharacterMotion::finish();
}
