/*
 * Sets the target's position to a stored point on update, whatever t is.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position)
{
    return createWithInit<Place>(position);
}

bool Place::init(const Vec2& position)
{
    _position = position;
    return true;
}

Place* Place::clone() const
{
    return create(_position);
}

Place* Place::reverse() const
{
    // The earlier position is not recorded, so the reverse is the same placement again.
    return clone();
}

void Place::update(float)
{
    if (_target) {
        _target->setPosition(_position);
    }
}

} // namespace engine
