#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

class DragItem;

// The layer over the party status area that takes the touches of the command buttons, so that a
// finger can press one button and slide onto another. It follows one finger at a time and swallows
// every touch that starts inside it, on a button or not.
class DragControllerLayer : public engine::Layer {
public:
    // What a hit rectangle is moved by, beyond the item's own rectangle and world position: the
    // buttons' rectangles are kept about their centre, their hit area about their corner.
    static constexpr float kHitOffsetX = -70.0f;
    static constexpr float kHitOffsetY = -18.0f;

    ENGINE_CREATE_FUNC(DragControllerLayer)

    ~DragControllerLayer() override;

    std::string getDumpClassName() const override { return "DragControllerLayer"; }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The item gives up its own touch handling and is kept, not counted, after the others.
    // Nothing for null.
    void addDragItem(DragItem* item);
    // In registration order.
    const std::vector<DragItem*>& getDragItemList() const { return _dragItems; }
    // Every item gives up its own touch handling again.
    void deleteTouchEventOfDragItemList();
    // Every item takes its own touch handling back.
    void reregisterTouchEventOfDragItemList();

    // The touch, in this layer's parent's space, lies inside this layer's bounding box.
    bool isTouchInside(engine::Touch* touch) const;
    // The first item, in registration order, whose hit rectangle holds the touch's world location.
    DragItem* getHitItem(engine::Touch* touch) const;
    // An item's rectangle placed at its world position and moved by the hit offset.
    static engine::Rect hitRectOf(DragItem* item);

    // The item under the finger being followed, or null.
    DragItem* getCurrentItem() const { return _currentItem; }
    bool isTouching() const { return _touching; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Also for cancelled touches.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    std::vector<DragItem*> _dragItems;
    DragItem* _currentItem = nullptr;
    bool _touching = false;
};
