/*
 * Glides the character home while its skeleton fades in. The short set-up works out the way and
 * time and passes them to the long one, which stores them; play then swaps in a fresh skeleton and
 * starts the move on the layer and the fade on the skeleton separately.
 */
#include "Battle/Action/BackPositionByFastMoveMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/ActionCalculator.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

void BackPositionByFastMoveMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                         engine::Dictionary* settings)
{
    // Without an executor both ends are the origin, so the distance is 0.
    const engine::Vec2 start = executor != nullptr ? executor->getPosition() : engine::Vec2(0.0f, 0.0f);
    const engine::Vec2 end = executor != nullptr ? executor->getDefaultPosition() : start;
    const float duration = BattleMotionSupport::numberSetting(
        settings, "ActionDuration", ActionCalculator::durationOfCharacterDashByDistance(end.x - start.x));
    setup(executor, target, settings, start, end, duration);
}

void BackPositionByFastMoveMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                         engine::Dictionary* settings, const engine::Vec2& start,
                                         const engine::Vec2& end, float duration)
{
    setID(BattleCharacterMotionCreator::kBackPosFastMove);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    // Before the base set-up, so a "WaitFinish" of the settings can still ask for the wait.
    setWaitFinish(false);
    BattleCharacterMotion::setup(executor, target, settings);
    // No sequence is stored, because play starts the move itself.
    setActionNodeWithSequence(executor, nullptr);
    _duration = duration;
    _startPosition = start;
    _endPosition = end;
}

void BackPositionByFastMoveMotion::play(engine::Node* node)
{
    // Without a skeleton nothing is started, neither the move nor the fade.
    engine::SkeletonAnimation* skeleton = BattleMotionSupport::replaceSkeletonNode(*this, node);
    if (skeleton == nullptr) {
        return;
    }
    const std::string idling = BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kIdling);
    skeleton->setAnimation(0, idling, getLoop());
    setActionName(idling);
    // Keeps very short ways visible: 0.02 seconds becomes 0.1, while 0.4 stays. The raised value
    // is stored, so getDuration reports it afterwards.
    _duration = std::max(_duration, 0.1f);
    // The motion's id serves as the action tag, so playing again replaces a running move instead
    // of adding a second one.
    BattleMotionSupport::runReplacingTag(getActionNode(), engine::MoveTo::create(_duration, _endPosition), getID());
    // Fully transparent first, so that the fade does not begin with a visible skeleton.
    skeleton->setOpacity(0);
    BattleMotionSupport::runReplacingTag(skeleton, engine::FadeIn::create(_duration), getID());
}
