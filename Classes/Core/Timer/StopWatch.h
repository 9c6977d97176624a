#pragma once

#include "engine/base/Ref.h"

#include <string>

// The battle's playing-time clock, counted frame by frame on the engine's scheduler, and its
// "mm:ss" texts. A scaled watch adds the scheduler's frame time, which follows the engine's time
// scale (fast battle play counts faster); an unscaled one adds the director's real frame delta.
class StopWatch : public engine::Ref {
public:
    // An autoreleased watch at 0, not running.
    static StopWatch* create(bool scaled);

    StopWatch() = default;
    ~StopWatch() override;

    virtual bool init(bool scaled);

    // Schedules the per-frame count (priority 0) and starts counting.
    void start();
    // Stops counting; the per-frame step stays scheduled.
    void pause();
    void resume();
    // Pauses and unschedules the per-frame step.
    void stop();
    void reset();
    // Used when a battle resumes with its saved playing time.
    void setTimeBySec(float seconds);

    float getTime() const { return static_cast<float>(_time); }
    bool isRunning() const { return _running; }
    bool isScaled() const { return _scaled; }
    int getSecondByFloor() const;

    // "mm:ss"; "00:00" for 0 or less. Minutes are not cut at 60.
    static std::string getTimeString(float seconds);
    // "mm:ss.hh" with hundredths; "00:00.00" for 0 or less.
    static std::string getTimeStringInMilli(float seconds);

private:
    void tick(float dt);

    // Summed in double, so hours of 1/60 s frames read the same time as the clock.
    double _time = 0.0;
    bool _running = false;
    bool _scaled = false;
};
