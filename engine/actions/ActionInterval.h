#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step adds dt to the elapsed time and calls update with
// elapsed / duration, clamped to 0..1. A zero duration completes on the first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    ActionInterval() = default;

    // Kept in double so sixty steps of 1/60 s add up to a full second.
    double _elapsed = 0.0;
    bool _stepped = false;
};

} // namespace engine
