#include "Core/Touch/GardenTouchLayer.h"

#include "Core/Touch/AreaDebugRectangle.h"
#include "Core/Touch/GardenTouchLayerObserver.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/NodeUtils.h"
#include "engine/base/Color.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

#include <new>

GardenTouchLayer* GardenTouchLayer::create(const engine::Size& size)
{
    auto* layer = new (std::nothrow) GardenTouchLayer();
    if (!layer) {
        return nullptr;
    }
    if (!layer->initWithSize(size)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GardenTouchLayer::~GardenTouchLayer()
{
    if (_touchUtils) {
        _touchUtils->release();
    }
}

bool GardenTouchLayer::initWithSize(const engine::Size& size)
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(size);
    setSizeOfDebugArea();
    return true;
}

void GardenTouchLayer::onEnter()
{
    engine::Layer::onEnter();
    initTouchUtils();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    listener->setSwallowTouches(_swallow);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

void GardenTouchLayer::onExit()
{
    engine::Layer::onExit();
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
}

void GardenTouchLayer::setSwallow(bool swallow)
{
    _swallow = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

bool GardenTouchLayer::isContainsInSelfArea(const engine::Vec2& worldPoint) const
{
    engine::Vec2 local = convertToNodeSpace(worldPoint);
    const engine::Size& size = getContentSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool GardenTouchLayer::isContainsInSelfAreaWithDetectedTouch() const
{
    if (!_touchUtils || !_touchUtils->getDetectedTouch()) {
        return false;
    }
    return isContainsInSelfArea(_touchUtils->getDetectedTouch()->getLocation());
}

bool GardenTouchLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // The dispatcher offers touches to hidden nodes too: a layer the player cannot see (the home
    // page's banner board while the garden is edited) must not take the touches of what is shown.
    if (!touch || !_observer || !_touchUtils || !NodeUtils::isAncestorsVisible(this) ||
        !isContainsInSelfArea(touch->getLocation())) {
        return false;
    }
    registerActionOfLongTap();
    _touchUtils->beganSingleTouch(touch, event);
    _observer->touchBegan(this);
    return true;
}

void GardenTouchLayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (!_observer || !_touchUtils) {
        return;
    }
    // A finger that wanders off its start is dragging, not holding.
    if (_touchUtils->isMovedDistance(touch, _touchUtils->getValidMoveDistanceAsTap())) {
        removeActionOfLongTap();
    }
    _touchUtils->movedSingleTouch(touch, event);
    _observer->touchMoved(this);
}

void GardenTouchLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!_observer || !_touchUtils) {
        return;
    }
    removeActionOfLongTap();
    _touchUtils->endedSingleTouch(touch, event);
    if (_touchUtils->isTapped(touch)) {
        // A tap may take the area's owner out of the garden: the area stays alive to the end of
        // this report, and an owner that let go (and cleared itself as observer) hears no more.
        engine::RefPtr<GardenTouchLayer> keep(this);
        _observer->tapped(this);
        if (!_observer) {
            return;
        }
    }
    _observer->touchEnded(this);
}

void GardenTouchLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    if (!_observer || !_touchUtils) {
        return;
    }
    removeActionOfLongTap();
    _touchUtils->canceledSingleTouch(touch, event);
    _observer->touchCancelled(this);
}

void GardenTouchLayer::longTap(float dt)
{
    (void)dt;
    if (!_observer || !_touchUtils) {
        return;
    }
    engine::RefPtr<GardenTouchLayer> keep(this); // as for a tap: the report may remove the owner
    if (_touchUtils->isLongTouch()) {
        _observer->longTapped(this);
    }
    _touchUtils->endedSingleTouch(nullptr, nullptr);
}

void GardenTouchLayer::setVisibleOfDebugArea(bool visible)
{
    AreaDebugRectangle::show(this, visible, engine::Color3B::MAGENTA);
}

void GardenTouchLayer::setSizeOfDebugArea()
{
    AreaDebugRectangle::fit(this);
}

void GardenTouchLayer::initTouchUtils()
{
    if (_touchUtils) {
        _touchUtils->release();
        _touchUtils = nullptr;
    }
    _touchUtils = TouchUtils::create();
    if (_touchUtils) {
        _touchUtils->retain();
    }
}

void GardenTouchLayer::registerActionOfLongTap()
{
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(GardenTouchLayer::longTap),
                 static_cast<float>(_touchUtils->getLongTouchSeconds()));
}

void GardenTouchLayer::removeActionOfLongTap()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(GardenTouchLayer::longTap));
}
