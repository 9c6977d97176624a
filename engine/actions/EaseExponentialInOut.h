#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Exponential in for the first half, out for the second.
class EaseExponentialInOut : public ActionEase {
public:
    // Null for a null action.
    static EaseExponentialInOut* create(ActionInterval* action);
    EaseExponentialInOut() = default;
    bool init(ActionInterval* action);

    EaseExponentialInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
