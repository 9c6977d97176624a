#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    RotateTo() = default;
    bool init(float duration, float angle);

    RotateTo* clone() const override;
    // Null: a turn to an angle has no reverse.
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getAngle() const { return _angle; }

private:
    float _angle = 0.0f;
    float _start = 0.0f;
    float _diff = 0.0f;
};

} // namespace engine
