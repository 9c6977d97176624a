#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Swings with growing amplitude before leaving; period in units of the duration.
class EaseElasticIn : public ActionEase {
public:
    // Null for a null action, or a period of 0 or less.
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    EaseElasticIn() = default;
    bool init(ActionInterval* action, float period);

    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    float getPeriod() const { return _period; }

private:
    float _period = 0.3f;
};

} // namespace engine
