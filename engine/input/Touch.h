#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen, in scene coordinates (origin bottom left, y up). The dispatcher keeps
// one Touch per finger id from began to ended, so a handler may keep the pointer for that long.
class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    // Current location minus previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }

    // A new touch starts with all three locations equal; later points move the previous location.
    void setTouchInfo(int id, const Vec2& location);
    void moveTo(const Vec2& location);

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace engine
