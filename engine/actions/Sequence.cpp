#include "engine/actions/Sequence.h"

#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWithInit<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (!takeActions(actions)) {
        Log::error("Sequence", "a sequence needs at least one action");
        return false;
    }
    double total = 0.0;
    for (FiniteTimeAction* action : _actions) {
        _starts.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const
{
    return create(cloneActions());
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* action = (*it)->reverse();
        if (action == nullptr) {
            return nullptr;
        }
        reversed.push_back(action);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    setCurrent(0);
    _currentStarted = false;
}

void Sequence::setCurrent(std::size_t index)
{
    _current = index;
    _currentStart = index < _starts.size() ? _starts[index] : 0.0;
}

void Sequence::stop()
{
    if (_current < _actions.size() && _currentStarted) {
        _actions[_current]->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    // Eased sequences may pass outside 0..1; the order of the actions only moves forward. t is a
    // float, so `now` may fall a rounding short of a split point the frame time has reached.
    double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * _duration;
    bool atEnd = t >= 1.0f;
    while (_current < _actions.size()) {
        // An action of the sequence may have stopped the sequence itself (a call that stops all
        // of its target's actions): then nothing more runs.
        if (_target == nullptr) {
            return;
        }
        FiniteTimeAction* action = _actions[_current];
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        double start = _currentStart;
        double length = action->getDuration();
        double end = start + length;
        if (atEnd || TimeTolerance::reached(now, end)) {
            action->update(1.0f);
            action->stop();
            setCurrent(_current + 1);
            _currentStarted = false;
            continue;
        }
        action->update(length > 0.0 ? static_cast<float>((now - start) / length) : 1.0f);
        return;
    }
}

} // namespace engine
