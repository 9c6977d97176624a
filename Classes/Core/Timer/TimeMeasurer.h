#pragma once

#include "engine/base/Ref.h"

// Wall-clock time between a start and now (long taps, header gauges, download timing). It reads
// the engine's Clock, which the tests and the fixed-step host drive, so a measurement agrees with
// the frames that ran.
class TimeMeasurer : public engine::Ref {
public:
    enum class Unit { Microseconds = 1, Milliseconds = 2, Seconds = 3 };

    ENGINE_CREATE_FUNC(TimeMeasurer)

    virtual bool init();

    // Takes now as the start.
    void startByCurrent();
    // Milliseconds from the start to now. Before the first start the start is the epoch.
    double measureElapsed() const;
    // The same in the unit; an unknown unit gives milliseconds.
    double measureElapsed(Unit unit) const;

private:
    long _startSeconds = 0;
    long _startMicroseconds = 0;
};
