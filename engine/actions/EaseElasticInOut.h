#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Elastic in for the first half, out for the second.
class EaseElasticInOut : public ActionEase {
public:
    // Null for a null action, or a period of 0 or less.
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticInOut() = default;
    bool init(ActionInterval* action, float period);

    EaseElasticInOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    float getPeriod() const { return _period; }

private:
    float _period = 0.3f;
};

} // namespace engine
