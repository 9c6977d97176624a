#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Backs up at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    // Null for a null action.
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut() = default;
    bool init(ActionInterval* action);

    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
