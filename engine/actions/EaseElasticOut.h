#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Arrives and swings around the end with shrinking amplitude.
class EaseElasticOut : public ActionEase {
public:
    // Null for a null action, or a period of 0 or less.
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut() = default;
    bool init(ActionInterval* action, float period);

    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;
    float ease(float t) const override;
    float getPeriod() const { return _period; }

private:
    float _period = 0.3f;
};

} // namespace engine
