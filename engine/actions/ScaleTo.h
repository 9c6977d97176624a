#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target to a scale, both axes alike or each on its own. A zero duration applies the
// scale on the first step.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo() = default;
    bool init(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    // Null: a scale to a value has no reverse.
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getEndScaleX() const { return _endX; }
    float getEndScaleY() const { return _endY; }

protected:
    float _endX = 1.0f;
    float _endY = 1.0f;
    float _startX = 1.0f;
    float _startY = 1.0f;
};

} // namespace engine
