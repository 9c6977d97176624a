#include "support/FrameDriver.h"

#include "engine/director/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <thread>

namespace testsupport {

FrameDriver::FrameDriver(float step) : _step(step > 0.0f ? step : kDefaultStep)
{
    if (step <= 0.0f) {
        engine::Log::error("FrameDriver", "the step must be positive; using 1/60 s");
    }
    if (!engine::Clock::isManual()) {
        engine::Clock::setManualTime(engine::Clock::nowSeconds());
        _madeClockManual = true;
    }
    _lastSet = engine::Clock::nowSeconds();
    _baseMicros = std::llround(_lastSet * 1e6);
}

FrameDriver::~FrameDriver()
{
    if (_madeClockManual) {
        engine::Clock::useSystemTime();
    }
}

void FrameDriver::advanceClock()
{
    double now = engine::Clock::nowSeconds();
    if (now != _lastSet || !engine::Clock::isManual()) {
        // Someone set the clock since the last frame: count on from the time they chose.
        if (!engine::Clock::isManual()) {
            engine::Clock::setManualTime(now);
        }
        _baseMicros = std::llround(now * 1e6);
        _framesSinceBase = 0;
    }
    ++_framesSinceBase;
    long long elapsedMicros = std::llround(static_cast<double>(_framesSinceBase) * static_cast<double>(_step) * 1e6);
    _lastSet = static_cast<double>(_baseMicros + elapsedMicros) / 1e6;
    engine::Clock::setManualTime(_lastSet);
    // Read back what the clock keeps, so the next comparison sees the same value.
    _lastSet = engine::Clock::nowSeconds();
}

void FrameDriver::stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        advanceClock();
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
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        if (!workerPending || workerPending()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return false;
}

} // namespace testsupport
