#pragma once

#include "engine/layout/AnimationManagerDelegate.h"

namespace engine {
class Node;
}

// A layout-built layer or node that is told when a timeline ends, its own or one of a node below
// it. Whoever sequences pages or nodes learns of their "end" this way: each one hands its notices,
// unchanged, to the nearest ancestor that is such a delegate (passToAncestor).
class KWCCBAnimationManagerDelegate : public engine::AnimationManagerDelegate {
public:
    // The timeline `name` of `node` (the node whose layout played it) has ended.
    virtual void completedAnimationSequenceNamed(const char* name, engine::Node* node) = 0;

    // The one-argument form the animation manager calls is the notice of the delegate's own node.
    using engine::AnimationManagerDelegate::completedAnimationSequenceNamed;

    // Hands the notice to the nearest ancestor of `from` (its parent first) that is a delegate;
    // nothing when none is. True when one was told.
    static bool passToAncestor(engine::Node* from, const char* name, engine::Node* node);
};
