#pragma once

#include <string>

namespace engine {

// A named event of a skeleton, with the values a keyframe of it carries unless it gives its own.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

} // namespace engine
