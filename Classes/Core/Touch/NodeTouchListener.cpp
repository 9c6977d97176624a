#include "Core/Touch/NodeTouchListener.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <utility>

void NodeTouchListener::add(engine::Node* node, Began began, Ended ended)
{
    engine::EventDispatcher* dispatcher = node != nullptr ? node->getEventDispatcher() : nullptr;
    if (dispatcher == nullptr || _listener != nullptr) {
        return;
    }
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = std::move(began);
    listener->onTouchEnded = std::move(ended);
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    _listener = listener;
}

void NodeTouchListener::watch(engine::Layer* layer)
{
    engine::EventDispatcher* dispatcher = layer != nullptr ? layer->getEventDispatcher() : nullptr;
    if (dispatcher == nullptr || _listener != nullptr) {
        return;
    }
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [layer](engine::Touch* touch, engine::Event* event) {
        return layer->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [layer](engine::Touch* touch, engine::Event* event) { layer->onTouchMoved(touch, event); };
    listener->onTouchEnded = [layer](engine::Touch* touch, engine::Event* event) { layer->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [layer](engine::Touch* touch, engine::Event* event) {
        layer->onTouchCancelled(touch, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, layer);
    _listener = listener;
}

void NodeTouchListener::remove(engine::Node* node)
{
    if (_listener == nullptr) {
        return;
    }
    if (engine::EventDispatcher* dispatcher = node != nullptr ? node->getEventDispatcher() : nullptr) {
        dispatcher->removeEventListener(_listener);
    }
    _listener = nullptr;
}
