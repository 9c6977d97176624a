/*
 * Moves a manual clock and the director forward together, one fixed step per frame. stepSeconds
 * and stepUntil both run their frames through stepFrames, so the frame count and elapsed time
 * cover every way of stepping.
 */
#include "support/FrameDriver.h"

#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <thread>

namespace testsupport {

FrameDriver::FrameDriver(float step) : _step(step > 0.0f ? step : kDefaultStep)
{
    if (step <= 0.0f) {
        engine::Log::error("FrameDriver", "the step must be positive; using 1/60 s");
    }
    // Read before the clock is started: afterwards it would already be manual, and the destructor
    // would never bring back system time.
    _madeClockManual = !engine::Clock::isManual();
    _clock.startAtNow();
}

FrameDriver::~FrameDriver()
{
    if (_madeClockManual) {
        engine::Clock::useSystemTime();
    }
}

void FrameDriver::stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        _clock.advance(static_cast<double>(_step));
        engine::Director::getInstance()->mainLoop(_step);
        ++_frames;
        _elapsed += _step;
    }
}

void FrameDriver::stepSeconds(double seconds)
{
    if (seconds <= 0.0) {
        return;
    }
    // A little tolerance so 1.0 s at 1/60 s is 60 frames, not 61.
    int frames = static_cast<int>(std::ceil(seconds / _step - 1e-4));
    // The tolerance can push a tiny positive time down to 0 frames (0.0000001 s does so at 1/60
    // s), hence the minimum of one.
    stepFrames(frames < 1 ? 1 : frames);
}

bool FrameDriver::stepUntil(const std::function<bool()>& condition, int maxFrames, std::chrono::milliseconds wallLimit,
                            const std::function<bool()>& workerPending)
{
    auto deadline = std::chrono::steady_clock::now() + wallLimit;
    if (condition()) {
        return true;
    }
    for (int i = 0; i < maxFrames; ++i) {
        stepFrames(1);
        if (condition()) {
            return true;
        }
        // Checked after the condition, so a frame that meets the condition counts even when it
        // ends past the deadline.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // Without the pause, quick frames could use up maxFrames before the worker delivers
        // anything.
        if (!workerPending || workerPending()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return false;
}

} // namespace testsupport
