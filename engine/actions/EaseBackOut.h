#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Overshoots the end a little and comes back.
class EaseBackOut : public ActionEase {
public:
    // Null for a null action.
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut() = default;
    bool init(ActionInterval* action);

    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
