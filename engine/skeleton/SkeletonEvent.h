#pragma once

#include "engine/skeleton/EventData.h"

#include <string>

namespace engine {

// An event keyframe that an animation crossed, as handed to the event listener.
struct SkeletonEvent {
    // The event's definition in the skeleton data; never null.
    const EventData* data = nullptr;
    // The keyframe's time in its animation, in seconds.
    float time = 0.0f;
    // The keyframe's own values, or the definition's where the keyframe gives none.
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

} // namespace engine
