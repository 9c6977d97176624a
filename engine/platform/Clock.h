#pragma once

#include <sys/time.h>

namespace engine {

// Wall-clock time for the game (calendar checks, time stamps sent to the server). By default it
// reads the system clock; tests and the fixed-step host switch it to a manual clock that moves
// only when told to, so every reading is reproducible. Safe from any thread.
class Clock {
public:
    // Seconds since the Unix epoch, with a fraction.
    static double nowSeconds();
    // Milliseconds since the epoch, rounded down.
    static long long nowMilliseconds();
    // The same instant as gettimeofday() gives it (a manual time is taken to the nearest
    // microsecond, so 1700000000.123456 reads as 123456 microseconds).
    static timeval nowTimeval();

    // Switches to the manual clock, standing at `seconds` since the epoch.
    static void setManualTime(double seconds);
    // Moves the manual clock by `seconds` (negative moves it back). The system clock cannot be
    // moved: then the call does nothing and logs one warning (once until the next switch).
    static void advance(double seconds);
    // Back to the system clock.
    static void useSystemTime();
    static bool isManual();
};

} // namespace engine
