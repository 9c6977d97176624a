#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scale by a factor (per axis) over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy() = default;
    bool init(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    // Null when a factor is 0 (nothing undoes it).
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float _factorX = 1.0f;
    float _factorY = 1.0f;
};

} // namespace engine
