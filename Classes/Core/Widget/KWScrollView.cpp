/*
 * Adjusts the touch listener that the engine's scroll view owns, and keeps no state of its own.
 * Both switches act on the listener present at the time of the call.
 */
#include "Core/Widget/KWScrollView.h"

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Log.h"

bool KWScrollView::init()
{
    return engine::ScrollView::init();
}

void KWScrollView::setSwallowTouches(bool swallow)
{
    if (engine::EventListenerTouchOneByOne* listener = getTouchListener()) {
        listener->setSwallowTouches(swallow);
    }
}

void KWScrollView::replaceAssociatedNodeOfTouchListener(engine::Node* node)
{
    engine::EventListenerTouchOneByOne* listener = getTouchListener();
    if (!listener) {
        return;
    }
    if (!node) {
        engine::Log::warning("KWScrollView", "replaceAssociatedNodeOfTouchListener: no node");
        return;
    }
    // Read before the removal and written back before the listener is added, so the setting
    // survives whatever removal does to it.
    const bool swallow = listener->isSwallowTouches();
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    dispatcher->removeEventListener(listener);
    listener->setSwallowTouches(swallow);
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}
