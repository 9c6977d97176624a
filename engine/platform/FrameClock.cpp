#include "engine/platform/FrameClock.h"

#include "engine/platform/Clock.h"

#include <cmath>

namespace engine {

void FrameClock::start(double seconds)
{
    Clock::setManualTime(seconds);
    startAtNow();
}

void FrameClock::startAtNow()
{
    if (!Clock::isManual()) {
        Clock::setManualTime(Clock::nowSeconds());
    }
    _lastSet = Clock::nowSeconds();
    _baseMicros = std::llround(_lastSet * 1e6);
    _framesSinceBase = 0;
}

void FrameClock::advance(double step)
{
    const double now = Clock::nowSeconds();
    if (now != _lastSet || !Clock::isManual() || step != _step) {
        // Set by someone else since the last frame, or a new step: count on from here.
        if (!Clock::isManual()) {
            Clock::setManualTime(now);
        }
        _baseMicros = std::llround(now * 1e6);
        _framesSinceBase = 0;
        _step = step;
    }
    ++_framesSinceBase;
    const long long elapsedMicros = std::llround(static_cast<double>(_framesSinceBase) * step * 1e6);
    Clock::setManualTime(static_cast<double>(_baseMicros + elapsedMicros) / 1e6);
    // Read back what the clock keeps, so the next comparison sees the same value.
    _lastSet = Clock::nowSeconds();
}

} // namespace engine
