#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slowly along a quarter sine.
class EaseSineOut : public ActionEase {
public:
    // Null for a null action.
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut() = default;
    bool init(ActionInterval* action);

    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
