#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// Something the battle's drag controller routes touches to (a command button): it gives up its own
// touch handling while registered and hears taps and a finger sliding on and off it.
class DragItem {
public:
    virtual ~DragItem() = default;

    // Gives up the item's own touch handling.
    virtual void dragItemInit() = 0;
    // Takes the item's own touch handling back.
    virtual void reregisterTouchEvent() = 0;
    virtual void tappedBegan(engine::Touch* touch, engine::Event* event) = 0;
    virtual void tappedEnded(engine::Touch* touch, engine::Event* event) = 0;
    virtual void dragInside(engine::Touch* touch, engine::Event* event) = 0;
    virtual void dragOutside(engine::Touch* touch, engine::Event* event) = 0;
    // The item's touch area in its own space.
    virtual engine::Rect getTouchRect() = 0;
    // The item's position in world space.
    virtual engine::Vec2 getGlobalPosition() = 0;
};
