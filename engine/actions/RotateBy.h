/*
 * Declares a relative turn that keeps its angle from init and reads its starting rotation anew at
 * each start.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise-positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    RotateBy() = default;
    bool init(float duration, float deltaAngle);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getDeltaAngle() const { return _delta; }

private:
    float _delta = 0.0f;
    // Meaningful only after startWithTarget; clone does not carry it over.
    float _start = 0.0f;
};

} // namespace engine
