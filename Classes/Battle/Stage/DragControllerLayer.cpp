/*
 * Routes one finger's touch to the registered items, so that a press can slide from one to
 * another. onTouchBegan starts following the finger, onTouchMoved tells items when it leaves or
 * enters them, and onTouchEnded gives the tap to the item under the finger at release. _touching
 * guards the whole path, and _currentItem remembers the last item entered so that enter and leave
 * are not repeated.
 */
#include "Battle/Stage/DragControllerLayer.h"

#include "Battle/Stage/DragItem.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"

DragControllerLayer::~DragControllerLayer() = default;

bool DragControllerLayer::init()
{
    return engine::Layer::init();
}

void DragControllerLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // A cancelled touch must also clear _touching, or no later finger could start.
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void DragControllerLayer::onExit()
{
    engine::Layer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
    // A finger followed when the layer left can never end here.
    _touching = false;
    _currentItem = nullptr;
}

void DragControllerLayer::addDragItem(DragItem* item)
{
    if (item == nullptr) {
        return;
    }
    item->dragItemInit();
    // The list holds plain pointers and has no removal, so an item has to outlive the layer's use
    // of it.
    _dragItems.push_back(item);
}

void DragControllerLayer::deleteTouchEventOfDragItemList()
{
    for (DragItem* item : _dragItems) {
        item->dragItemInit();
    }
}

void DragControllerLayer::reregisterTouchEventOfDragItemList()
{
    for (DragItem* item : _dragItems) {
        item->reregisterTouchEvent();
    }
}

bool DragControllerLayer::isTouchInside(engine::Touch* touch) const
{
    if (touch == nullptr) {
        return false;
    }
    // The bounding box is in the parent's space, so the world location is converted to that space
    // before the comparison.
    engine::Vec2 point = touch->getLocation();
    if (const engine::Node* parent = getParent()) {
        point = parent->convertToNodeSpace(point);
    }
    return getBoundingBox().containsPoint(point);
}

engine::Rect DragControllerLayer::hitRectOf(DragItem* item)
{
    engine::Rect rect = item->getTouchRect();
    const engine::Vec2 position = item->getGlobalPosition();
    // An item at world position (300, 100) with a rectangle starting at (0, 0) gets a hit
    // rectangle starting at (230, 82).
    rect.origin.x += position.x + kHitOffsetX;
    rect.origin.y += position.y + kHitOffsetY;
    return rect;
}

DragItem* DragControllerLayer::getHitItem(engine::Touch* touch) const
{
    if (touch == nullptr) {
        return nullptr;
    }
    const engine::Vec2 point = touch->getLocation();
    for (DragItem* item : _dragItems) {
        if (hitRectOf(item).containsPoint(point)) {
            return item;
        }
    }
    return nullptr;
}

bool DragControllerLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // One finger at a time: a second one is left to whatever lies below.
    if (_touching || !isTouchInside(touch) || !isVisible()) {
        return false;
    }
    // Set even when no item is hit, so a finger that starts between buttons can still slide onto
    // one.
    _touching = true;
    if (DragItem* item = getHitItem(touch)) {
        _currentItem = item;
        item->tappedBegan(touch, event);
    }
    return true;
}

void DragControllerLayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (!_touching || !isTouchInside(touch)) {
        return;
    }
    if (!isVisible()) {
        // Hidden under the finger (the pause menu opened): the touch is given up as cancelled, which
        // comes back here as an end that reaches no button.
        engine::EventTouch cancelled;
        cancelled.setEventCode(engine::EventTouch::EventCode::Cancelled);
        cancelled.setTouches({touch});
        // Listeners run before dispatchEvent returns, so the event can live on the stack. The
        // resulting onTouchEnded clears _touching, and later moves of this finger are ignored.
        getEventDispatcher()->dispatchEvent(&cancelled);
        return;
    }
    DragItem* hit = getHitItem(touch);
    if (hit == nullptr) {
        if (_currentItem != nullptr) {
            _currentItem->dragOutside(touch, event);
        }
        _currentItem = nullptr;
        return;
    }
    if (hit == _currentItem) {
        return;
    }
    // The old item hears that the finger left before the new one hears that it entered, so two
    // items are not active together.
    if (_currentItem != nullptr) {
        _currentItem->dragOutside(touch, event);
    }
    _currentItem = hit;
    hit->dragInside(touch, event);
}

void DragControllerLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!_touching) {
        return;
    }
    // Cleared before the checks below, so that a release outside or on a hidden layer still frees
    // the controller for the next finger.
    _touching = false;
    if (!isVisible() || !isTouchInside(touch)) {
        return;
    }
    if (DragItem* item = getHitItem(touch)) {
        item->tappedEnded(touch, event);
        _currentItem = nullptr;
    }
}
