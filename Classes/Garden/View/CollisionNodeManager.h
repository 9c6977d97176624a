#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class CollisionNode;

// The collision nodes of one garden, tested against each other in full passes. A pass runs, each
// over every managed node in the order they were added before the next begins: updateAreaAll,
// resetResultAll, checkAll, updateWithResultAll, notifyCollidedIfNeededAll. Every pair is tested
// (a garden holds a few dozen objects), from both sides.
class CollisionNodeManager : public engine::Ref {
public:
    // An autoreleased manager; null when the initialisation fails.
    static CollisionNodeManager* create();

    CollisionNodeManager() = default;
    ~CollisionNodeManager() override;

    virtual bool init();

    // Retains the node until it is removed. A null node, or one already managed, is ignored: a
    // node held twice would count each of its contacts twice.
    void add(CollisionNode* node);
    // The node takes part in no further pass; its lists keep their content.
    void remove(CollisionNode* node);
    void removeAll();
    // The managed nodes in the order they were added.
    engine::Array* getNodes() const { return _nodes; }

    // Stores the node's node-to-world transform in it and computes its world rectangle.
    void updateArea(CollisionNode* node);
    // Empties the node's targets and zeroes its square; its lists of the last pass stay.
    void resetResult(CollisionNode* node);
    // Adds to the node's targets every other managed node whose world rectangle meets its own.
    void check(CollisionNode* node);
    // Sorts the node's targets into entered, stayed and exited.
    void updateWithResult(CollisionNode* node);
    // Tells the node's observer about the lists that are not empty.
    void notifyCollidedIfNeeded(CollisionNode* node);

    void updateAreaAll();
    void resetResultAll();
    void checkAll();
    void updateWithResultAll();
    void notifyCollidedIfNeededAll();

private:
    // Runs the step on each node managed when the step begins. The nodes are held for the whole
    // step, so an observer that adds or removes nodes while it is told neither skips nor frees
    // one in the middle of it.
    template <typename Step> void forEachNode(Step step);

    engine::Array* _nodes = nullptr;
};
