/*
 * Stores a start time as seconds and microseconds and gives the time since then in milliseconds or
 * a chosen unit.
 */
#include "Core/Timer/TimeMeasurer.h"

#include "engine/platform/Clock.h"

bool TimeMeasurer::init()
{
    return true;
}

void TimeMeasurer::startByCurrent()
{
    timeval now = engine::Clock::nowTimeval();
    _startSeconds = static_cast<long>(now.tv_sec);
    _startMicroseconds = static_cast<long>(now.tv_usec);
}

double TimeMeasurer::measureElapsed() const
{
    timeval now = engine::Clock::nowTimeval();
    // Both times become whole millisecond values before subtracting, so no borrow between the
    // parts is needed: from 10 s 900000 us to 12 s 100000 us is 12100 - 10900 = 1200 ms.
    double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_usec) * 0.001;
    double startMs = static_cast<double>(_startSeconds) * 1000.0 + static_cast<double>(_startMicroseconds) * 0.001;
    return nowMs - startMs;
}

double TimeMeasurer::measureElapsed(Unit unit) const
{
    double elapsed = measureElapsed();
    switch (unit) {
    case Unit::Microseconds:
        return elapsed * 1000.0;
    case Unit::Seconds:
        return elapsed * 0.001;
    case Unit::Milliseconds:
        break;
    }
    return elapsed;
}
