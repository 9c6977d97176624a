#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Action;
class Dictionary;
class Node;
class SkeletonAnimation;
class TrackEntry;
} // namespace engine

class BattleCharacterLayer;
class BattleCharacterMotion;

// The steps the motion families share beyond the motion base: reading a number of the settings,
// the approach toward a target, building the skeleton node in place of the node's children,
// queueing a chain of animations and running an action in place of the one with its tag.
class BattleMotionSupport {
public:
    BattleMotionSupport() = delete;

    // The number under the key (any number object or numeric text); the default without settings,
    // without the key or for a value that is not a finite number.
    static float numberSetting(engine::Dictionary* settings, const char* key, float def);
    // Writes the duration under "Duration" into the given settings: the motion's task reads its
    // duration there, so a caller's dictionary is changed on purpose. Nothing without settings.
    static void forceDuration(engine::Dictionary* settings, float duration);
    // The movement from the executor to beside the target: the default offset, replaced per axis
    // by "DistanceTargetX" / "DistanceTargetY", turned to point the way the executor goes. Zero
    // when either layer is missing, so such a motion moves nothing.
    static engine::Vec2 approachVector(const BattleCharacterMotion& motion, const BattleCharacterLayer* executor,
                                       const BattleCharacterLayer* target, engine::Dictionary* settings,
                                       const engine::Vec2& defaultOffset);
    // Where that movement ends; the origin without an executor.
    static engine::Vec2 approachPoint(const BattleCharacterMotion& motion, const BattleCharacterLayer* executor,
                                      const BattleCharacterLayer* target, engine::Dictionary* settings,
                                      const engine::Vec2& defaultOffset);
    // Removes the node's children and adds a fresh skeleton node of the motion; null (and the
    // node left empty) when the motion cannot build one or there is no node.
    static engine::SkeletonAnimation* replaceSkeletonNode(BattleCharacterMotion& motion, engine::Node* node);
    // Sets the first animation on track 0 and queues the others right after it, none looping but
    // the last when `loopLast` is set. Returns the entry of the last one (null when refused).
    static engine::TrackEntry* playChain(engine::SkeletonAnimation* skeleton, const std::vector<std::string>& names,
                                         bool loopLast);
    // Gives the action the tag, stops the node's running action of that tag and runs it. Nothing
    // for a missing node or action.
    static void runReplacingTag(engine::Node* node, engine::Action* action, int tag);
    // The node as a character layer; null for any other node.
    static BattleCharacterLayer* characterLayer(engine::Node* node);
};
