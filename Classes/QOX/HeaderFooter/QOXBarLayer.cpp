/*
 * Keeps at most one touch listener for the bar, replacing it each time the guard is set and
 * dropping it when the bar leaves the scene.
 */
#include "QOX/HeaderFooter/QOXBarLayer.h"

#include "Core/Widget/NodeUtils.h"

#include "engine/base/Geometry.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

void QOXBarLayer::setSwallowTouches(bool swallow)
{
    // Stored before the dispatcher check, so isSwallowingTouches() reports what was last asked
    // for.
    _swallowTouches = swallow;
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) {
        return;
    }
    // Clearing first keeps repeated calls with true from stacking listeners.
    dispatcher->removeEventListenersForTarget(this);
    if (!swallow) {
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return NodeUtils::containsTouch(this, touch); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXBarLayer::onExit()
{
    CCBCustomLayer::onExit();
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->removeEventListenersForTarget(this);
    }
}
