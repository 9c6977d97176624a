#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target visible at once.
class Show : public ActionInstant {
public:
    static Show* create();
    Show() = default;
    bool init() { return true; }

    Show* clone() const override;
    // The hide action.
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace engine
