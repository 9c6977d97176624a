#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step adds dt to the elapsed time and calls update with
// elapsed / duration, clamped to 0..1. Once the elapsed time has reached the duration (within
// TimeTolerance) the progress is 1 and the action is done; a zero duration completes on the first
// step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    double getElapsed() const { return _elapsed; }

protected:
    ActionInterval() = default;

    // Kept in double so sixty steps of 1/60 s add up to a full second.
    double _elapsed = 0.0;
    bool _stepped = false;
};

} // namespace engine
