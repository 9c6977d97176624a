#include "engine/actions/ActionInterval.h"

#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration)
{
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    _stepped = false;
    return true;
}

ActionInterval* ActionInterval::reverse() const
{
    Log::error("Action", "this action has no reverse");
    return nullptr;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _stepped = false;
}

void ActionInterval::step(float dt)
{
    _elapsed += std::max(0.0f, dt);
    _stepped = true;
    double progress = TimeTolerance::reached(_elapsed, _duration) ? 1.0 : _elapsed / _duration;
    update(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

bool ActionInterval::isDone() const
{
    return _stepped && TimeTolerance::reached(_elapsed, _duration);
}

} // namespace engine
