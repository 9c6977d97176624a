/*
 * Runs an interval action on scaled time: a step hands it the frame time multiplied by the speed,
 * and the inner action alone decides when it is done. The wrapper holds a reference to it from
 * init until destruction.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/ActionInterval.h"
#include "engine/platform/Log.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed)
{
    return createWithInit<Speed>(action, speed);
}

Speed::~Speed()
{
    // Null when init refused its arguments.
    if (_inner) {
        _inner->release();
    }
}

bool Speed::init(ActionInterval* action, float speed)
{
    if (action == nullptr || speed < 0.0f) {
        Log::error("Speed", "needs an action and a speed of 0 or more");
        return false;
    }
    action->retain();
    _inner = action;
    _speed = speed;
    return true;
}

Speed* Speed::clone() const
{
    return create(_inner->clone(), _speed);
}

Speed* Speed::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    return reversed ? create(reversed, _speed) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop()
{
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt)
{
    // At speed 2 a step of 0.1 advances the inner action by 0.2.
    _inner->step(dt * _speed);
}

bool Speed::isDone() const
{
    return _inner->isDone();
}

} // namespace engine
