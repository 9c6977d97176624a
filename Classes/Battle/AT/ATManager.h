#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <optional>
#include <vector>

class StopWatch;

// The battle's active-time (AT) clock. Each frame's time becomes whole wait units, the fraction
// left over is carried into the next frame, and the units add up to the battle's total progress.
// It also holds the AT progress mode, the first-in first-out list of characters whose turn has
// come, the mapping of a wait onto the AT gauge, and the battle's play-time watch. It draws
// nothing; the battle steps drive it and the AT gauge and the end monitor read it.
class ATManager : public engine::Ref {
public:
    enum ATMode : int {
        AT_MODE_NORMAL = 1,
        AT_MODE_FAST = 2,
        AT_MODE_MEGA_FAST = 3,
        AT_MODE_SLOW = 4,
        AT_MODE_STOP = 5,
    };

    // What an empty stand-by list yields.
    static constexpr int STANDBY_CHARACTER_NUMBER_EMPTY = -1;
    // The agility that sets the system's own rate of wait units; the end monitor's wait limit
    // and its monitoring character count at it too.
    static constexpr float AGILITY_SYSTEM = 50.0f;

    ENGINE_CREATE_FUNC(ATManager)

    ~ATManager() override;

    // Creates the play-time watch (not started, unscaled: it measures the real playing time) and
    // sets the manager up for a battle start; false when the watch cannot be made.
    virtual bool init();

    // Mode normal (also the mode kept for after an action) and every counter back to 0.
    void setupForStart();
    // Empties the stand-by list for a new wave; a list read back from a save of the wave (see
    // restoreStandByCharacterNumbers) becomes the list instead, so that characters ready at the
    // save act in the same order after it.
    void setupStageStart();

    // Advances AT by one frame of (already speed-scaled) time. A stall of ten frame intervals or
    // more counts as one interval; an infinite result counts as no time.
    void updateAT(float dt);
    float getElapsedAT() const { return _elapsedAT; }
    float getCurrentProgressWait() const { return _currentProgressWait; }
    double getTotalProgressWait() const { return _totalProgressWait; }
    // A negative total is kept as 0 and an infinite one as -999.
    void setTotalProgressWait(double wait);
    float getCarryOverAT() const { return _carryOverAT; }
    // A carry read back from a save; a negative or non-finite one counts as 0.
    void setCarryOverAT(float carry);
    float getProgressSpeed() const { return _progressSpeed; }
    void updateProgressSpeed() { _progressSpeed = kProgressSpeed; }

    // Seconds per wait unit: |140 - agility| × 0.0005, a distance of 0 or less counting as 1.
    static float calculateATProgressSpeed(float agility);
    // floor(elapsed / speed) for an elapsed time above 0, else 0; limited to the int range, and 0
    // for a speed that is not above 0.
    static int calculateProgressWait(float elapsed, float speed);
    // The x position on the AT gauge of a remaining wait: 590 (the action end) for 100 and less,
    // 120 at 200, 0 at 10000, linear in between and negative beyond 10000.
    static float convertToPositionOnATBar(float wait);

    ATMode getProgressMode() const { return _progressMode; }
    void setProgressMode(ATMode mode) { _progressMode = mode; }
    bool isStop() const { return _progressMode == AT_MODE_STOP; }
    void play() { setProgressMode(AT_MODE_NORMAL); }
    void playOnFast() { setProgressMode(AT_MODE_FAST); }
    void playOnMegaFast() { setProgressMode(AT_MODE_MEGA_FAST); }
    void playOnSlow() { setProgressMode(AT_MODE_SLOW); }
    void stop() { setProgressMode(AT_MODE_STOP); }
    // Stops progress while an action plays, keeping the mode to return to; a second call (the
    // mode already stopped) keeps the first one.
    void inAction();
    // Back to the mode kept by inAction.
    void finishAction() { setProgressMode(_modeBeforeAction); }

    // Appends a character whose turn has come; numbers below 1 and numbers already listed are
    // ignored.
    void addStandByCharacterNumber(int number);
    // Removes and returns the oldest number; STANDBY_CHARACTER_NUMBER_EMPTY when there is none.
    int getStandByCharacterNumber();
    void resetStandByCharacterNumber() { _standByCharacterNumbers.clear(); }
    // The stand-by list, oldest first, as the save keeps it.
    std::vector<int> getStandByCharacterNumbers() const;
    // A stand-by list read back from a save, kept for the wave set-up that follows the resume.
    void restoreStandByCharacterNumbers(const std::vector<int>& numbers) { _restoredStandBy = numbers; }

    // The play-time watch; never null after a successful init. The battle steps start, pause,
    // resume and stop it; the manager never touches it after making it.
    StopWatch* getStopWatch() const { return _stopWatch; }

private:
    static constexpr float kProgressSpeed = 2.0f;

    void updateTotalProgressWait();

    ATMode _progressMode = AT_MODE_NORMAL;
    ATMode _modeBeforeAction = AT_MODE_NORMAL;
    float _progressSpeed = kProgressSpeed;
    float _elapsedAT = 0.0f;
    float _currentProgressWait = 0.0f;
    double _totalProgressWait = 0.0;
    float _carryOverAT = 0.0f;
    std::deque<int> _standByCharacterNumbers;
    std::optional<std::vector<int>> _restoredStandBy;
    StopWatch* _stopWatch = nullptr;
};
