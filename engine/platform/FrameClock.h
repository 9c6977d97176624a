#pragma once

namespace engine {

// Moves the manual Clock with counted frames, so every wall-clock reading the game makes (a time
// stamp, a long tap, a screen that ends itself after two seconds) follows the frames and not the
// machine. After n frames of a step the clock reads the time it stood at plus n steps, rounded once
// to the microsecond: never summed frame by frame, so 60 steps of 1/60 s read as a whole second.
// Someone who sets the clock meanwhile (a test) is counted on from the time they chose.
class FrameClock {
public:
    // Switches the Clock to manual time at `seconds` since the epoch and counts from there.
    void start(double seconds);
    // Counts from whatever the Clock reads now, switching it to manual time first if need be.
    void startAtNow();
    // One frame of `step` seconds has passed.
    void advance(double step);

private:
    long long _baseMicros = 0;
    long long _framesSinceBase = 0;
    double _step = 0.0;
    double _lastSet = 0.0;
};

} // namespace engine
