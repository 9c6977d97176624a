#include "engine/skeleton/TrackEntry.h"

#include <algorithm>

namespace engine {

float TrackEntry::getAnimationTime() const
{
    float duration = _animation->getDuration();
    if (_loop) {
        return duration > 0.0f ? _passTime : 0.0f;
    }
    return std::min(_time, duration);
}

} // namespace engine
