#include "engine/platform/Clock.h"

#include "engine/platform/Log.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    bool manual = false;
    double manualSeconds = 0.0;
    bool warnedAdvance = false;
};

State& state()
{
    static State s;
    return s;
}

// The reading in whole microseconds since the epoch, from which the millisecond and timeval forms
// derive.
long long nowMicroseconds()
{
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.manual) {
            // Rounded to the nearest microsecond: a manual time such as 1700000000.123 is not exact
            // in binary, and rounding down would read it as ...122999.
            return std::llround(s.manualSeconds * 1e6);
        }
    }
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(since).count();
}

// Division that rounds toward minus infinity, so times before the epoch split correctly.
long long floorDiv(long long value, long long divisor)
{
    long long quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

double Clock::nowSeconds()
{
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.manual) {
            return s.manualSeconds;
        }
    }
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

long long Clock::nowMilliseconds()
{
    return floorDiv(nowMicroseconds(), 1000);
}

timeval Clock::nowTimeval()
{
    long long micros = nowMicroseconds();
    long long seconds = floorDiv(micros, 1000000);
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(seconds);
    tv.tv_usec = static_cast<suseconds_t>(micros - seconds * 1000000);
    return tv;
}

void Clock::setManualTime(double seconds)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.manual = true;
    s.manualSeconds = seconds;
}

void Clock::advance(double seconds)
{
    State& s = state();
    bool warn = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.manual) {
            s.manualSeconds += seconds;
            return;
        }
        warn = !s.warnedAdvance;
        s.warnedAdvance = true;
    }
    if (warn) {
        Log::warning("Clock", "advance ignored: the system clock is in use (call setManualTime first)");
    }
}

void Clock::useSystemTime()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.manual = false;
    s.warnedAdvance = false;
}

bool Clock::isManual()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.manual;
}

} // namespace engine
