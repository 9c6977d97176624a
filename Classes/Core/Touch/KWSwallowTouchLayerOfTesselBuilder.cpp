#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderObserver.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"

void KWSwallowTouchLayerOfTesselBuilder::onEnter()
{
    engine::Layer::onEnter();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    listener->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

void KWSwallowTouchLayerOfTesselBuilder::onExit()
{
    engine::Layer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool KWSwallowTouchLayerOfTesselBuilder::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    if (!touch) {
        return false;
    }
    engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

void KWSwallowTouchLayerOfTesselBuilder::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
}

void KWSwallowTouchLayerOfTesselBuilder::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
    if (_observer) {
        _observer->tappedSwallowTouchLayer(this);
    }
}

void KWSwallowTouchLayerOfTesselBuilder::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
}

void KWSwallowTouchLayerOfTesselBuilder::setBackgroundColor(const engine::Color4B& color)
{
    if (engine::Node* background = getChildByTag(kBackgroundTag)) {
        background->setColor(engine::Color3B(color.r, color.g, color.b));
        background->setOpacity(color.a);
        return;
    }
    auto* background = engine::LayerColor::create(color);
    if (!background) {
        return;
    }
    addChild(background, 0, kBackgroundTag);
}

void KWSwallowTouchLayerOfTesselBuilder::setTouchEnabled(bool enabled)
{
    if (!_touchListener) {
        return;
    }
    _touchListener->setEnabled(enabled);
}
