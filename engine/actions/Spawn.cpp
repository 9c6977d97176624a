/*
 * Drives several actions side by side on one target from a single progress value. Starting begins
 * all of them and clears a finished flag for each; an update turns the progress into seconds, and
 * those into each action's own progress. An action that reaches its end is stopped and flagged,
 * and later updates pass over it.
 */
#include "engine/actions/Spawn.h"

#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWithInit<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (!takeActions(actions)) {
        Log::error("Spawn", "a spawn needs at least one action");
        return false;
    }
    float longest = 0.0f;
    for (FiniteTimeAction* action : _actions) {
        longest = std::max(longest, action->getDuration());
    }
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const
{
    return create(cloneActions());
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (const FiniteTimeAction* action : _actions) {
        FiniteTimeAction* r = action->reverse();
        if (r == nullptr) {
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // The size test covers a stop before the first start, when no flags exist yet.
        if (i < _finished.size() && !_finished[i]) {
            _actions[i]->stop();
        }
    }
    // With all flags set, a second stop reaches none of the actions again.
    _finished.assign(_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    double now = static_cast<double>(t) * _duration;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // One of the actions may have stopped the spawn itself.
        if (_target == nullptr) {
            return;
        }
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i];
        double length = action->getDuration();
        // The longest action follows t as given (an ease may overshoot); shorter ones stop at 1.
        float local = 1.0f;
        bool ended = t >= 1.0f;
        // For lengths 2 and 4 at t = 0.25, now is 1: the shorter action gets 0.5, the longer 0.25.
        if (length >= _duration && _duration > 0.0f) {
            local = t;
        } else if (length > 0.0 && !TimeTolerance::reached(now, length)) {
            local = static_cast<float>(std::clamp(now / length, 0.0, 1.0));
        } else {
            // An action of length 0 lands here on the first update and gets 1.
            ended = true;
        }
        action->update(local);
        if (ended) {
            action->stop();
            _finished[i] = true;
        }
    }
}

} // namespace engine
