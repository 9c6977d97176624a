#include "engine/actions/Repeat.h"

#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    return createWithInit<Repeat>(action, times);
}

Repeat::~Repeat()
{
    if (_inner) {
        _inner->release();
    }
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times)
{
    if (action == nullptr || times == 0) {
        Log::error("Repeat", "needs an action and at least one time");
        return false;
    }
    action->retain();
    _inner = action;
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const
{
    return create(_inner->clone(), _times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* reversed = _inner->reverse();
    return reversed ? create(reversed, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _inner->startWithTarget(target);
    _innerRunning = true;
}

void Repeat::stop()
{
    if (_innerRunning) {
        _inner->stop();
        _innerRunning = false;
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    // In rounds. t is a float, so a round's end the frame time has reached may be a rounding away.
    double progress = std::clamp(static_cast<double>(t), 0.0, 1.0) * _times;
    double length = _inner->getDuration();
    double slack = length > 0.0 ? TimeTolerance::SECONDS / length : 0.0;
    unsigned int whole = t >= 1.0f ? _times : std::min(_times, static_cast<unsigned int>(std::floor(progress + slack)));
    // Finish every round that ended since the last update, restarting the action between rounds.
    while (_completed < whole) {
        // The action may have stopped the repeat itself.
        if (_target == nullptr) {
            return;
        }
        if (!_innerRunning) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
        _inner->update(1.0f);
        _inner->stop();
        _innerRunning = false;
        ++_completed;
    }
    if (_completed >= _times || _target == nullptr) {
        return;
    }
    if (!_innerRunning) {
        _inner->startWithTarget(_target);
        _innerRunning = true;
    }
    _inner->update(static_cast<float>(std::max(0.0, progress - _completed)));
}

} // namespace engine
