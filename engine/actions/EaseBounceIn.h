#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Bounces at the start before leaving.
class EaseBounceIn : public ActionEase {
public:
    // Null for a null action.
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn() = default;
    bool init(ActionInterval* action);

    EaseBounceIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
