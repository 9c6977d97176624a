/*
 * Runs an inner action along a curve that swings around progress 1, keeping its period in clones
 * and reverses.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/EaseFunctions.h"
#include "engine/platform/Log.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createWithInit<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period)
{
    // The curve divides by the period; a refused value leaves _period as it was.
    if (period <= 0.0f) {
        Log::error("EaseElasticOut", "the period must be positive");
        return false;
    }
    _period = period;
    return initWithAction(action);
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(_inner->clone(), _period);
}

ActionEase* EaseElasticOut::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Elastic-in with an equal period is the exact mirror, so the swings fall at the same places.
    return reversed ? EaseElasticIn::create(reversed, _period) : nullptr;
}

float EaseElasticOut::ease(float t) const
{
    return ease::elasticOut(t, _period);
}

} // namespace engine
