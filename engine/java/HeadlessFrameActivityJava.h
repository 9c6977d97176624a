#pragma once

#include "engine/java/FrameActivityJava.h"
#include "engine/java/JavaCallRecorder.h"

namespace engine {

// The headless frame activity: records the call; nothing is drawn.
class HeadlessFrameActivityJava : public FrameActivityJava, public JavaCallRecorder {
public:
    HeadlessFrameActivityJava();

    bool sScreenFrame(float viewportHeight, float sideWidth) override;
};

} // namespace engine
