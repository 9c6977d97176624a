/*
 * Attaches a touch listener that counts and claims each touch offered to it, either to a given
 * node or to a new child.
 */
#include "support/TouchCatcher.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

namespace testsupport {

void claimTouches(engine::Node* node, int* began)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The lambda copies the pointer, not the count, so the caller's variable changes directly.
    // Returning true is what claims the touch.
    listener->onTouchBegan = [began](engine::Touch*, engine::Event*) {
        ++*began;
        return true;
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

engine::Node* addTouchCatcher(engine::Node* parent, int zOrder, int* began)
{
    engine::Node* node = engine::Node::create();
    parent->addChild(node, zOrder);
    claimTouches(node, began);
    return node;
}

} // namespace testsupport
