#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slowly: progress t^rate.
class EaseIn : public ActionEase {
public:
    // Null for a null action, or a rate of 0 or less.
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn() = default;
    bool init(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    float getRate() const { return _rate; }

private:
    float _rate = 2.0f;
};

} // namespace engine
