#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent at once, with clean-up by default (its other actions and
// schedules stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf() = default;
    bool init(bool cleanup);

    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
    void update(float t) override;

    bool isCleanup() const { return _cleanup; }

private:
    bool _cleanup = true;
};

} // namespace engine
