#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts and ends slowly, with the rate as the curve's power.
class EaseInOut : public ActionEase {
public:
    // Null for a null action, or a rate of 0 or less.
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut() = default;
    bool init(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    float getRate() const { return _rate; }

private:
    float _rate = 2.0f;
};

} // namespace engine
