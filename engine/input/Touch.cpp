/*
 * Keeps a finger's locations up to date.
 */
#include "engine/input/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location)
{
    _id = id;
    _location = location;
    _previousLocation = location;
    _startLocation = location;
}

void Touch::moveTo(const Vec2& location)
{
    // Must run before the overwrite, otherwise getDelta() would be zero.
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
