#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts fast and slows down exponentially.
class EaseExponentialOut : public ActionEase {
public:
    // Null for a null action.
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut() = default;
    bool init(ActionInterval* action);

    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
