#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Falls to the end and bounces there like a ball.
class EaseBounceOut : public ActionEase {
public:
    // Null for a null action.
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut() = default;
    bool init(ActionInterval* action);

    EaseBounceOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
