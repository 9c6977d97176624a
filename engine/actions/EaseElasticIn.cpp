/*
 * Runs an inner action along a swinging curve whose period travels with every clone and reverse.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseFunctions.h"
#include "engine/platform/Log.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    return createWithInit<EaseElasticIn>(action, period);
}

bool EaseElasticIn::init(ActionInterval* action, float period)
{
    // The curve divides by the period, so 0 must not get through; the check comes before the
    // action is taken up.
    if (period <= 0.0f) {
        Log::error("EaseElasticIn", "the period must be positive");
        return false;
    }
    _period = period;
    return initWithAction(action);
}

EaseElasticIn* EaseElasticIn::clone() const
{
    return create(_inner->clone(), _period);
}

ActionEase* EaseElasticIn::reverse() const
{
    ActionInterval* reversed = _inner->reverse();
    // Keeping the period makes the reverse swing at the same points.
    return reversed ? EaseElasticOut::create(reversed, _period) : nullptr;
}

float EaseElasticIn::ease(float t) const
{
    return ease::elasticIn(t, _period);
}

} // namespace engine
