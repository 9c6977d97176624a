/*
 * Ties a touch listener to the layer's time in the scene: entering registers it, leaving removes
 * it, and each touch start is tested in the layer's own coordinates.
 */
#include "Core/Scene/ModalBaseLayer.h"

#include "Core/Scene/KWTypeName.h"

#include "engine/base/Geometry.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <typeinfo>

void ModalBaseLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ModalBaseLayer::onExit()
{
    engine::Layer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool ModalBaseLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    engine::Vec2 point = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    // With a content size of 200 by 100, a touch converted to (150, 40) is claimed and one at
    // (150, 120) is refused.
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point);
}

std::string ModalBaseLayer::getDumpClassName() const
{
    return KWTypeName::of(typeid(*this));
}
