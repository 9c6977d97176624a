/*
 * Runs an inner action along a curve that swings around both ends, with one period for both
 * halves.
 */
#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/EaseFunctions.h"
#include "engine/platform/Log.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    return createWithInit<EaseElasticInOut>(action, period);
}

bool EaseElasticInOut::init(ActionInterval* action, float period)
{
    // The period is a divisor in the curve, so it is checked before anything is stored.
    if (period <= 0.0f) {
        Log::error("EaseElasticInOut", "the period must be positive");
        return false;
    }
    _period = period;
    return initWithAction(action);
}

EaseElasticInOut* EaseElasticInOut::clone() const
{
    return create(_inner->clone(), _period);
}

ActionEase* EaseElasticInOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // The two halves mirror each other, so the same class and period retrace the motion.
    return reversed ? EaseElasticInOut::create(reversed, _period) : nullptr;
}

float EaseElasticInOut::ease(float t) const
{
    return ease::elasticInOut(t, _period);
}

} // namespace engine
