#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Bounce in for the first half, out for the second.
class EaseBounceInOut : public ActionEase {
public:
    // Null for a null action.
    static EaseBounceInOut* create(ActionInterval* action);
    EaseBounceInOut() = default;
    bool init(ActionInterval* action);

    EaseBounceInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
