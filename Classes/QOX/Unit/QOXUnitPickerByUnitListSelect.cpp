/*
 * Catches touches for a layer while it is on stage, adding the listener on enter and removing it
 * on exit.
 */
#include "QOX/Unit/QOXUnitPickerByUnitListSelect.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

bool QOXUnitPickerByUnitListSelect::init()
{
    return engine::Layer::init();
}

void QOXUnitPickerByUnitListSelect::onEnter()
{
    engine::Layer::onEnter();
    acceptTouches(this, true);
}

void QOXUnitPickerByUnitListSelect::acceptTouches(engine::Layer* layer, bool swallow)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // Only the began event is forwarded, and the layer is held as a raw pointer, so it must
    // outlive the listener.
    listener->onTouchBegan = [layer](engine::Touch* touch, engine::Event* event) {
        return layer->onTouchBegan(touch, event);
    };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

void QOXUnitPickerByUnitListSelect::onExit()
{
    engine::Layer::onExit();
    // Each onEnter adds a new listener, so without this they would pile up on re-entry.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool QOXUnitPickerByUnitListSelect::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // True claims the touch, which is what makes swallowing take effect.
    return true;
}
