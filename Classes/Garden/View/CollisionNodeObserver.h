#pragma once

namespace engine {
class Array;
}

class CollisionNode;

// Hears the result of each collision pass for one CollisionNode: which nodes began touching it,
// which still touch it and which let go. Every operation does nothing by default, and a node that
// is not told its kind reads as kind -1, so an owner overrides only what it uses. The arrays are
// the node's own lists; they hold CollisionNode elements and stay valid until the next pass.
class CollisionNodeObserver {
public:
    virtual ~CollisionNodeObserver() = default;

    virtual void collisionEntered(CollisionNode* node, engine::Array* entered)
    {
        (void)node;
        (void)entered;
    }
    virtual void collisionExited(CollisionNode* node, engine::Array* exited)
    {
        (void)node;
        (void)exited;
    }
    virtual void collisionStayed(CollisionNode* node, engine::Array* stayed)
    {
        (void)node;
        (void)stayed;
    }
    // The kind of thing the node belongs to (the garden answers its object type).
    virtual int typeOfNode(CollisionNode* node)
    {
        (void)node;
        return -1;
    }
};
