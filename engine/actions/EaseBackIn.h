#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Backs up a little before going forward.
class EaseBackIn : public ActionEase {
public:
    // Null for a null action.
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn() = default;
    bool init(ActionInterval* action);

    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
