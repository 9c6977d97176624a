#pragma once

#include "engine/actions/BezierBy.h"

namespace engine {

// Moves the target along a cubic Bezier curve given in the parent's coordinates.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo() = default;
    bool init(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    // Null: a path to fixed points has no reverse.
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    BezierConfig _absolute;
};

} // namespace engine
