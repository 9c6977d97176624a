#pragma once

namespace engine {

// Time is summed in double, but what it meets comes in floats: durations, frame steps and the
// progress an action hands on to the actions it runs. Their rounding (some 1e-7 of their size)
// can leave a sum a hair short of a point in time that the same frames reach by another way (one
// delay of 0.5 s against five of 0.1 s), and the hair costs a whole frame. So a point counts as
// reached once the time is within SECONDS of it: well under a hundredth of a frame, well above
// the rounding of any span the game times (up to some minutes).
class TimeTolerance {
public:
    static constexpr double SECONDS = 1e-4;

    // Whether `time` has reached `point`.
    static bool reached(double time, double point) { return time + SECONDS >= point; }
};

} // namespace engine
