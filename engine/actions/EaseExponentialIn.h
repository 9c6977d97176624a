#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts very slowly and speeds up exponentially.
class EaseExponentialIn : public ActionEase {
public:
    // Null for a null action.
    static EaseExponentialIn* create(ActionInterval* action);
    EaseExponentialIn() = default;
    bool init(ActionInterval* action);

    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
