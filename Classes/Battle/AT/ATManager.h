#pragma once

#include "engine/base/Ref.h"

class StopWatch;

// The battle's active-time progress. This form carries the AT arithmetic the characters use (how
// long one wait unit takes at an agility and how many whole units an elapsed time covers), the
// battle's total AT progress and the play-time watch that the stage record saves and restores.
// The progress modes and the stand-by list come with the battle steps.
class ATManager : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ATManager)

    ~ATManager() override;

    // Creates the play-time watch (unscaled: it measures the real playing time); false when it
    // cannot be made.
    virtual bool init();

    double getTotalProgressWait() const { return _totalProgressWait; }
    // A negative total is kept as 0.
    void setTotalProgressWait(double wait) { _totalProgressWait = wait < 0.0 ? 0.0 : wait; }
    // The play-time watch; never null after a successful init.
    StopWatch* getStopWatch() const { return _stopWatch; }

    // The agility of the monitoring character that counts down the battle's wait limit.
    static constexpr float AGILITY_SYSTEM = 50.0f;

    // Seconds per wait unit: |140 - agility| × 0.0005, a distance of 0 or less counting as 1.
    static float calculateATProgressSpeed(float agility);
    // floor(elapsed / speed) for an elapsed time above 0, else 0; limited to the int range, and 0
    // for a speed that is not above 0.
    static int calculateProgressWait(float elapsed, float speed);

private:
    double _totalProgressWait = 0.0;
    StopWatch* _stopWatch = nullptr;
};
