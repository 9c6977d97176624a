/*
 * Turns a move to a point into a MoveBy by measuring the distance at start.
 */
#include "engine/actions/MoveTo.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createWithInit<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position)
{
    _endPosition = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const
{
    return create(_duration, _endPosition);
}

MoveTo* MoveTo::reverse() const
{
    Log::error("MoveTo", "a move to a point has no reverse");
    return nullptr;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Measured once per start. If something else shifts the node by 10 during the move, it ends 10
    // away from _endPosition, as MoveBy keeps such shifts.
    _delta = _endPosition - target->getPosition();
}

} // namespace engine
