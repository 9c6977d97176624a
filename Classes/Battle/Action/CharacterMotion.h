#pragma once

#include <cstdint>

namespace engine {
class Dictionary;
class Node;
class SkeletonAnimation;
} // namespace engine

class BattleCharacterLayer;

// The id of a character motion (1 to 60; see BattleCharacterMotionCreator for the table).
using MotionID = std::int32_t;

// What every character motion offers its players: set it up for an executor and a target (either
// may be null, as may the settings), then run it on a node. The node it built is reachable so a
// player can place, mirror or inspect it.
class CharacterMotion {
public:
    virtual ~CharacterMotion() = default;

    virtual void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) = 0;
    virtual engine::SkeletonAnimation* getSkeletonNode() const = 0;
    virtual void execute(engine::Node* node) = 0;
};
