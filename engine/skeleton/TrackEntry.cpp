/*
 * Turns an entry's played time into a position within its animation.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>

namespace engine {

float TrackEntry::getAnimationTime() const
{
    double duration = _animation->getDuration();
    if (_loop) {
        // The clamp lifts a slightly negative pass time to 0.
        return duration > 0.0 ? static_cast<float>(std::clamp(_passTime, 0.0, duration)) : 0.0f;
    }
    return static_cast<float>(std::min(_time, duration));
}

} // namespace engine
