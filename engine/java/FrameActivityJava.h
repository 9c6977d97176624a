#pragma once

#include <string_view>

namespace engine {

// The activity class asked to draw the frame images around a rendering area narrower than the
// screen (a static method). False when the platform does not have the method.
class FrameActivityJava {
public:
    static constexpr std::string_view kClassName = "com/company/tavorine/Tavorine";

    virtual ~FrameActivityJava();

    // The GL viewport's height and the width of the frame on each side.
    virtual bool sScreenFrame(float viewportHeight, float sideWidth) = 0;
};

} // namespace engine
