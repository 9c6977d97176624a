#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slowly: progress 1 - (1 - t)^rate, EaseIn played backwards.
class EaseOut : public ActionEase {
public:
    // Null for a null action, or a rate of 0 or less.
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut() = default;
    bool init(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    float getRate() const { return _rate; }

private:
    float _rate = 2.0f;
};

} // namespace engine
