#pragma once

#include "engine/base/Ref.h"

#include <optional>

class BattleCharacter;
class BattleCharacterForMonitoring;
class BattleData;
class TimeCounter;

// The limits that end a wave before either side is wiped out: a number of turns of the special
// boss, a wait budget counted in AT wait units, and a time limit in seconds. It counts them down
// with the AT progress and the frame time, asks the battle system for the matching end step when
// one is reached, and adds up the battle's total elapsed time. Its wait budget is mirrored by a
// dummy character (number 950) that marches along the AT gauge.
class BattleEndMonitor : public engine::Ref {
public:
    // The end steps it reserves.
    static constexpr int kStepEndByTurn = 23;
    static constexpr int kStepEndByWait = 24;
    static constexpr int kStepEndByTime = 25;
    // A PvP battle without a time limit of its own gets this one, in seconds.
    static constexpr float kPvPTimeLimit = 600.0f;

    ENGINE_CREATE_FUNC(BattleEndMonitor)

    ~BattleEndMonitor() override;

    // All limits off, updating off, and the time counter made; false when it cannot be made.
    virtual bool init();

    // Makes a monitoring character and copies its motion files into the battle's temporary folder,
    // so that the AT gauge can load them under number 950.
    void setupTempResources();
    // The three limits of the running wave, with updating off; nothing without a running wave.
    void setupStageStart();
    // The same from the given wave, its special boss (or none) and whether the battle is PvP;
    // nothing for no wave.
    void setupStageStart(BattleData* data, BattleCharacter* specialBoss, bool pvp);
    // Whether the limits held are those of the wave of that index (the last one set up), so that
    // a save of another wave does not take them for its own.
    bool isMonitoringWave(int waveIndex) const { return _monitoredWaveIndex && *_monitoredWaveIndex == waveIndex; }

    // ---- turn limit ----------------------------------------------------------------------------
    // Watches that character's turns against the limit; nothing for no character.
    void startMonitorOfTurn(BattleCharacter* character, int limit);
    void cancelMonitorOfTurn();
    void updateCurrentTurn(int turn) { _currentTurn = turn; }
    void resetTurn() { _currentTurn = 0; }
    // A limit of 1 or more that the current turn has reached.
    bool isReachedTurn() const { return _limitTurn >= 1 && _currentTurn >= _limitTurn; }
    virtual int getLimitTurn() const { return _limitTurn; }
    virtual int getCurrentTurn() const { return _currentTurn; }
    virtual unsigned int getMonitoringCharacterNumber() const { return _monitoringCharacterNumber; }

    // ---- wait limit ----------------------------------------------------------------------------
    // Counts a budget of `limit` wait units at agility `speed`, from the saved value when it is 0
    // or more, else from the full limit; the end-wait character is made anew at that wait.
    void startMonitorOfWait(float speed, float limit, float saved);
    void cancelMonitorOfWait();
    void updateCurrentWait(float wait) { _currentWait = wait; }
    void resetWait() { _currentWait = _limitWait; }
    // The AT manager's wait units of this frame (0 without one); the argument is not used.
    float calcurateElapsedWait(float elapsed) const;
    bool isLimitWaitEnable() const { return _limitWait > 0.0f; }
    bool isFinishedWait() const;
    // The budget left in percent; 0 when it is spent, off, or nothing is left.
    float getParcentageOfRemainingWait() const;
    // The budget left in tenths, rounded up (1 to 10); 0 when nothing is left.
    int getCountOfRemainingWait() const;
    virtual float getLimitWait() const { return _limitWait; }
    virtual float getCurrentWait() const { return _currentWait; }
    virtual float getUpdateSpeedOfWait() const { return _updateSpeedOfWait; }
    virtual float getCarryOverAT() const { return _carryOverAT; }
    virtual void setCarryOverAT(float carryOver) { _carryOverAT = carryOver; }

    // The end-wait character is released and made anew with that wait; none when it cannot be made.
    void initEndWaitCharacter(float wait);
    // Its wait becomes the current wait; the argument is not used.
    void updateEndWaitCharacter(float dt);
    void releaseEndWaitCharacter();
    virtual BattleCharacterForMonitoring* getEndWaitCharacter() const { return _endWaitCharacter; }

    // ---- time limit ----------------------------------------------------------------------------
    // Starts the count-down at the limit when nothing was saved (-999), else at the smaller of
    // the saved time and the limit; a limit of 0 or less leaves the time limit off.
    void startMonitorOfTimer(float limit, float saved);
    void cancelMonitorOfTimer();
    bool isLimitTimeEnable() const;
    bool isFinishedTime() const;
    // The seconds left rounded up; -999 (TimeCounter::TIME_INVALID) with no time limit.
    float getRemainingTimeInSeconds() const;
    // In a PvP battle without a time limit: 600 seconds, from the wave's saved time when it is
    // above 0.
    void setupForPvP(BattleData* data);
    virtual TimeCounter* getTimeCounter() const { return _timeCounter; }

    // ---- per frame -----------------------------------------------------------------------------
    // While updating is on: the time limit counts down by dt and the total time grows by dt.
    void update(float dt);
    void startUpdate() { setUpdateEnabled(true); }
    void stopUpdate() { setUpdateEnabled(false); }
    virtual bool getUpdateEnabled() const { return _updateEnabled; }
    virtual void setUpdateEnabled(bool enabled) { _updateEnabled = enabled; }
    // Summed in double, so that the frames of a long battle add up to the clock's time.
    virtual double getElapsedTimeTotal() const { return _elapsedTimeTotal; }
    void setElapsedTimeTotal(double seconds) { _elapsedTimeTotal = seconds; }

    // The AT step, after the AT manager's update: the monitored character's turns and the wait
    // budget follow this frame's progress.
    void updateAT(float elapsed);
    // Reserves the end step of the first limit reached (turn, then wait, then time); true when it
    // reserved one.
    bool endBattleToForce();

private:
    // The running wave's enemy with the monitored number, or none.
    BattleCharacter* findMonitoredCharacter() const;

    int _limitTurn = 0;
    int _currentTurn = 0;
    unsigned int _monitoringCharacterNumber = 0;
    float _limitWait = 0.0f;
    float _currentWait = 0.0f;
    float _updateSpeedOfWait = 0.0f;
    float _carryOverAT = 0.0f;
    TimeCounter* _timeCounter = nullptr;
    bool _updateEnabled = false;
    double _elapsedTimeTotal = 0.0;
    std::optional<int> _monitoredWaveIndex;
    BattleCharacterForMonitoring* _endWaitCharacter = nullptr;
};
