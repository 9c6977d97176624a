#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible at once.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide() = default;
    bool init() { return true; }

    Hide* clone() const override;
    // The show action.
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace engine
