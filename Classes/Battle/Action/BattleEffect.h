#pragma once

namespace engine {
class Dictionary;
class Node;
} // namespace engine

// What every battle effect offers its players: it is configured from an effect dictionary, then
// executed on a node of the battle screen.
class BattleEffect {
public:
    virtual ~BattleEffect() = default;

    virtual void setup(engine::Dictionary* data) = 0;
    virtual void execute(engine::Node* node) = 0;
};
