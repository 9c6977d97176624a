#pragma once

#include "engine/platform/FrameClock.h"

#include <chrono>
#include <functional>

namespace testsupport {

// Runs the engine's frame loop (Director::mainLoop) at a fixed step, the way the host does in
// real time. Each frame first moves the manual Clock by the step, then runs the frame, so wall-
// clock readings (a long tap's TimeMeasurer, say) and scheduler time agree: after n frames the
// clock reads the time it was at plus n steps, rounded once to the microsecond (never summed up
// frame by frame, so 60 steps of 1/60 s read as a full second in whole microseconds). Creating a
// driver switches the Clock to manual time (at the current time) unless a test already did; a
// test may set the manual time itself at any point, and the driver counts on from there.
// Several drivers may be alive at once (their frames all run the one director).
class FrameDriver {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    explicit FrameDriver(float step = kDefaultStep);
    // Puts the Clock back on system time if this driver was the one that made it manual.
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    float step() const { return _step; }
    // Frames run by this driver.
    long long frameCount() const { return _frames; }
    // Frame time run by this driver, in seconds.
    double elapsedSeconds() const { return _elapsed; }

    // Runs the given number of frames.
    void stepFrames(int frames = 1);
    // Runs as many frames as it takes for `seconds` of frame time to pass (at least one for a
    // positive time).
    void stepSeconds(double seconds);
    // Runs frames until `condition` holds (it is checked before the first frame and after each),
    // giving up after maxFrames frames or wallLimit of real time. While `workerPending` says a
    // worker thread is busy (when no predicate is given: always), each frame ends with a short
    // sleep so the worker's result can arrive. Returns whether the condition held.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 6000,
                   std::chrono::milliseconds wallLimit = std::chrono::milliseconds(10000),
                   const std::function<bool()>& workerPending = {});

private:
    float _step;
    engine::FrameClock _clock;
    bool _madeClockManual = false;
    long long _frames = 0;
    double _elapsed = 0.0;
};

} // namespace testsupport
