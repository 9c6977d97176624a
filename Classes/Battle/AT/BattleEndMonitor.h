#pragma once

#include "engine/base/Ref.h"

// The monitor of a wave's turn, wait and time limits, and the battle's total elapsed time. This
// form holds what the battle's records save and restore: the wait counted toward the wave's end
// wait, the remaining time of the time limit, and the total elapsed time. The monitoring itself
// (its character, the forced end) comes with the battle steps.
class BattleEndMonitor : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleEndMonitor)

    ~BattleEndMonitor() override = default;

    virtual bool init();

    // Starts counting a wait limit at the current wait; a limit of 0 or less leaves it off. The
    // speed belongs to the counting, which comes with the battle steps.
    void startMonitorOfWait(float updateSpeed, float limit, float current);
    void cancelMonitorOfWait();
    bool isLimitWaitEnable() const { return _limitWait > 0.0f; }
    float getLimitWait() const { return _limitWait; }
    // The wait counted toward the wave's end wait; 0 when no wait limit is watched.
    float getCurrentWait() const { return _currentWait; }

    // The time limit's remaining seconds rounded up, or TimeCounter::TIME_INVALID (-999) when the
    // battle has no time limit.
    float getRemainingTimeInSeconds() const;

    float getElapsedTimeTotal() const { return _elapsedTimeTotal; }
    void setElapsedTimeTotal(float seconds) { _elapsedTimeTotal = seconds; }

private:
    float _limitWait = 0.0f;
    float _currentWait = 0.0f;
    float _elapsedTimeTotal = 0.0f;
};
