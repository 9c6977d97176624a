/*
 * Turns a jump to a point into a JumpBy whose distance is worked out at start; the per-frame work
 * is inherited.
 */
#include "engine/actions/JumpTo.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return createWithInit<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps)
{
    _endPosition = position;
    // The distance cannot be known without a target, so it is zero until startWithTarget sets it.
    return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

JumpTo* JumpTo::clone() const
{
    return create(_duration, _endPosition, _height, _jumps);
}

JumpTo* JumpTo::reverse() const
{
    Log::error("JumpTo", "a jump to a point has no reverse");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // A node at (10, 0) sent to (50, 0) gets (40, 0); a restart measures again from where the node
    // then is.
    _delta = _endPosition - target->getPosition();
}

} // namespace engine
