#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slowly along a quarter sine.
class EaseSineIn : public ActionEase {
public:
    // Null for a null action.
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn() = default;
    bool init(ActionInterval* action);

    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
};

} // namespace engine
