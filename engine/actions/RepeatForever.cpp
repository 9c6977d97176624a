#include "engine/actions/RepeatForever.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createWithInit<RepeatForever>(action);
}

RepeatForever::~RepeatForever()
{
    if (_inner) {
        _inner->release();
    }
}

bool RepeatForever::init(ActionInterval* action)
{
    if (action == nullptr) {
        Log::error("RepeatForever", "needs an action");
        return false;
    }
    action->retain();
    _inner = action;
    return initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const
{
    return create(_inner->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    // Stopped, also by its own action (a call that stops all of its target's actions): it does
    // nothing more, and above all starts no new round on no target.
    if (_target == nullptr) {
        return;
    }
    _elapsed += std::max(0.0f, dt);
    _stepped = true;
    _inner->step(dt);
    if (_target == nullptr || !_inner->isDone()) {
        return;
    }
    double leftover = _inner->getElapsed() - _inner->getDuration();
    _inner->stop();
    _inner->startWithTarget(_target);
    // An instant inner action runs once per frame; a timed one gets the time left over (at most
    // one more round, so a huge dt cannot loop here).
    if (_inner->getDuration() > 0.0f) {
        _inner->step(static_cast<float>(std::clamp(leftover, 0.0, static_cast<double>(_inner->getDuration()))));
    }
}

} // namespace engine
