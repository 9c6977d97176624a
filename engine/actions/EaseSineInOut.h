#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts and ends slowly along half a cosine.
class EaseSineInOut : public ActionEase {
public:
    // Null for a null action.
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut() = default;
    bool init(ActionInterval* action);

    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
