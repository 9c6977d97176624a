/*
 * Gathers stateless helpers for the character motions. They read and write the settings, work out
 * where an approach leads, swap a node's skeleton and start animations and actions on it.
 * approachPoint() builds on approachVector(), so the distance settings act on both alike. Missing
 * input ends a helper early with a null, zero or default result, or with no action.
 */
#include "Battle/Action/BattleMotionSupport.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/ActionCalculator.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Core/Json/DataConverter.h"

#include "engine/actions/Action.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/skeleton/SkeletonAnimation.h"

float BattleMotionSupport::numberSetting(engine::Dictionary* settings, const char* key, float def)
{
    if (settings == nullptr) {
        return def;
    }
    return DataConverter::toNumber(settings->objectForKey(key), def);
}

void BattleMotionSupport::forceDuration(engine::Dictionary* settings, float duration)
{
    if (settings != nullptr) {
        // Has to run before the motion reads its settings.
        settings->setObject(engine::Float::create(duration), "Duration");
    }
}

engine::Vec2 BattleMotionSupport::approachVector(const BattleCharacterMotion& motion,
                                                 const BattleCharacterLayer* executor,
                                                 const BattleCharacterLayer* target, engine::Dictionary* settings,
                                                 const engine::Vec2& defaultOffset)
{
    if (executor == nullptr || target == nullptr) {
        return engine::Vec2(0.0f, 0.0f);
    }
    const engine::Vec2 offset = motion.getDistanceToTargetWithData(settings, defaultOffset);
    return ActionCalculator::differenceTwoPoints(executor->getPosition(), target->getPosition(), offset);
}

engine::Vec2 BattleMotionSupport::approachPoint(const BattleCharacterMotion& motion,
                                                const BattleCharacterLayer* executor,
                                                const BattleCharacterLayer* target, engine::Dictionary* settings,
                                                const engine::Vec2& defaultOffset)
{
    if (executor == nullptr) {
        return engine::Vec2(0.0f, 0.0f);
    }
    // With an executor but no target the vector is zero, so the point is where the executor
    // already stands.
    return executor->getPosition() + approachVector(motion, executor, target, settings, defaultOffset);
}

engine::SkeletonAnimation* BattleMotionSupport::replaceSkeletonNode(BattleCharacterMotion& motion, engine::Node* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // Takes away all children, not just an old skeleton; whatever else hung on the node must be
    // added again.
    node->removeAllChildren();
    engine::SkeletonAnimation* skeleton = motion.createSkeletonNode();
    if (skeleton == nullptr) {
        return nullptr;
    }
    node->addChild(skeleton);
    return skeleton;
}

engine::TrackEntry* BattleMotionSupport::playChain(engine::SkeletonAnimation* skeleton,
                                                   const std::vector<std::string>& names, bool loopLast)
{
    if (skeleton == nullptr || names.empty()) {
        return nullptr;
    }
    // An unknown first name is refused by the runtime; the first queued one then takes the empty
    // track, so the chain still ends on its last part.
    engine::TrackEntry* last = skeleton->setAnimation(0, names.front(), loopLast && names.size() == 1);
    for (std::size_t i = 1; i < names.size(); ++i) {
        // Of three names with `loopLast` set, the first two play once and the third loops; a
        // single name loops at once through the call above. `last` is overwritten each time, so
        // the result speaks for the last name only.
        last = skeleton->addAnimation(0, names[i], loopLast && i + 1 == names.size(), 0.0f);
    }
    return last;
}

void BattleMotionSupport::runReplacingTag(engine::Node* node, engine::Action* action, int tag)
{
    if (node == nullptr || action == nullptr) {
        return;
    }
    action->setTag(tag);
    // Stopping comes before running: the new action already carries the tag, so a stop afterwards
    // could hit it instead of the old one.
    node->stopActionByTag(tag);
    node->runAction(action);
}

BattleCharacterLayer* BattleMotionSupport::characterLayer(engine::Node* node)
{
    return dynamic_cast<BattleCharacterLayer*>(node);
}
