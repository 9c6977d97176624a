/*
 * Tracks the running wave's limits and requests an end step when one is reached. setupStageStart
 * clears the old limits and loads the new ones from the wave's data, leaving updating off until
 * startUpdate. Two separate paths then feed it: update takes frame time for the timer and the
 * total, while updateAT takes AT progress for turns and wait. endBattleToForce compares the
 * results with the limits. The time counter and the end-wait character are raw pointers that this
 * class retains and must release itself.
 */
#include "Battle/AT/BattleEndMonitor.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleCharacterForMonitoring.h"
#include "Battle/BattleCharacterOwner.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/System.h"
#include "Core/Timer/TimeCounter.h"

#include "engine/base/Array.h"

#include <algorithm>
#include <cmath>

namespace {

// A new monitoring character set up for the AT gauge, or null when it cannot be made.
BattleCharacterForMonitoring* createEndWaitCharacter()
{
    BattleCharacterForMonitoring* character = BattleCharacterForMonitoring::create();
    if (character) {
        character->setupEndWait();
    }
    return character;
}

} // namespace

BattleEndMonitor::~BattleEndMonitor()
{
    releaseEndWaitCharacter();
    if (_timeCounter) {
        _timeCounter->release();
    }
}

bool BattleEndMonitor::init()
{
    cancelMonitorOfTurn();
    cancelMonitorOfWait();
    stopUpdate();
    _timeCounter = TimeCounter::create();
    if (!_timeCounter) {
        return false;
    }
    // This reference keeps the counter alive behind the raw pointer; the destructor gives it back.
    _timeCounter->retain();
    return true;
}

void BattleEndMonitor::setupTempResources()
{
    // This character serves only for copying the files and is not kept; the one the gauge follows
    // comes from initEndWaitCharacter.
    BattleCharacterForMonitoring* character = createEndWaitCharacter();
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* dataManager = system ? system->getDataManager() : nullptr;
    if (!character || !dataManager) {
        return;
    }
    dataManager->copyCharacterMotionFiles(character);
}

void BattleEndMonitor::setupStageStart()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* dataManager = system ? system->getDataManager() : nullptr;
    if (!dataManager) {
        return;
    }
    const int index = BattleCharacterOwner::current().getRunningBattleDataIndex();
    // The data manager was reached through the system, so the system cannot be null here.
    setupStageStart(dataManager->getRunningBattleData(), dataManager->getSpecialBossByStageIndex(index),
                    system->isPVP());
}

void BattleEndMonitor::setupStageStart(BattleData* data, BattleCharacter* specialBoss, bool pvp)
{
    if (!data) {
        return;
    }
    // Cleared first because startMonitorOfTurn changes nothing when there is no special boss; the
    // old turn limit would otherwise carry over.
    cancelMonitorOfTurn();
    cancelMonitorOfWait();
    // The previous wave's count-down must not run on into a wave without a time limit.
    cancelMonitorOfTimer();
    stopUpdate();
    _monitoredWaveIndex = data->getWaveIndex();
    startMonitorOfTurn(specialBoss, data->getBattleEndTurn());
    startMonitorOfWait(ATManager::AGILITY_SYSTEM, static_cast<float>(data->getBattleEndWait()),
                       static_cast<float>(data->getBattleEndWaitSave()));
    startMonitorOfTimer(data->getBattleEndTime(), data->getBattleEndTimeSave());
    // Must follow the wave's own timer, since setupForPvP steps in only when no time limit is
    // running.
    if (pvp) {
        setupForPvP(data);
    }
}

// ---- turn limit --------------------------------------------------------------------------------

void BattleEndMonitor::startMonitorOfTurn(BattleCharacter* character, int limit)
{
    if (!character) {
        return;
    }
    _monitoringCharacterNumber = character->getCharacterNumber();
    _limitTurn = limit;
    _currentTurn = 0;
}

void BattleEndMonitor::cancelMonitorOfTurn()
{
    // The monitored number stays, but with a limit of 0 isReachedTurn is false whatever the turn
    // count.
    _limitTurn = 0;
    _currentTurn = 0;
}

BattleCharacter* BattleEndMonitor::findMonitoredCharacter() const
{
    // Number 0 means that none was set. The character is looked up at each call, so one that is
    // not among the running wave's enemies gives null and no stale pointer.
    if (_monitoringCharacterNumber == 0) {
        return nullptr;
    }
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    engine::Array* enemies = owner.getEnemiesOfBattle(owner.getRunningBattleDataIndex());
    if (!enemies) {
        return nullptr;
    }
    for (engine::Ref* item : *enemies) {
        auto* character = dynamic_cast<BattleCharacter*>(item);
        if (character && character->getCharacterNumber() == _monitoringCharacterNumber) {
            return character;
        }
    }
    return nullptr;
}

// ---- wait limit --------------------------------------------------------------------------------

void BattleEndMonitor::startMonitorOfWait(float speed, float limit, float saved)
{
    _updateSpeedOfWait = speed;
    _limitWait = limit;
    // A saved 0 is a real value, a spent budget, and is not replaced by the limit. With a limit of
    // 300, a saved 120 starts at 120 and a saved -1 at 300.
    _currentWait = saved >= 0.0f ? saved : limit;
    initEndWaitCharacter(_currentWait);
}

void BattleEndMonitor::cancelMonitorOfWait()
{
    _updateSpeedOfWait = 0.0f;
    _limitWait = 0.0f;
    _currentWait = 0.0f;
}

float BattleEndMonitor::calcurateElapsedWait(float /*elapsed*/) const
{
    Battle::System* system = Battle::System::sharedSystem();
    ATManager* manager = system ? system->getATManager() : nullptr;
    return manager ? manager->getCurrentProgressWait() : 0.0f;
}

bool BattleEndMonitor::isFinishedWait() const
{
    return isLimitWaitEnable() && _currentWait <= _limitWait && _currentWait <= 0.0f;
}

float BattleEndMonitor::getParcentageOfRemainingWait() const
{
    if (isFinishedWait() || !isLimitWaitEnable() || _currentWait <= 0.0f) {
        return 0.0f;
    }
    return _currentWait / _limitWait * 100.0f;
}

int BattleEndMonitor::getCountOfRemainingWait() const
{
    const float percentage = getParcentageOfRemainingWait();
    if (percentage <= 0.0f) {
        return 0;
    }
    // Rounding up keeps the count at 1 or more until the budget is spent: 75 of 300 is 25 percent,
    // or 2.5 tenths, and counts as 3.
    return static_cast<int>(std::ceil(percentage * 0.1f));
}

void BattleEndMonitor::initEndWaitCharacter(float wait)
{
    // The old reference is given up before the pointer is overwritten, or it would leak.
    releaseEndWaitCharacter();
    _endWaitCharacter = createEndWaitCharacter();
    if (!_endWaitCharacter) {
        return;
    }
    _endWaitCharacter->retain();
    _endWaitCharacter->setWait(wait);
}

void BattleEndMonitor::updateEndWaitCharacter(float /*dt*/)
{
    if (_endWaitCharacter) {
        _endWaitCharacter->setWait(_currentWait);
    }
}

void BattleEndMonitor::releaseEndWaitCharacter()
{
    if (_endWaitCharacter) {
        _endWaitCharacter->release();
        _endWaitCharacter = nullptr;
    }
}

// ---- time limit --------------------------------------------------------------------------------

void BattleEndMonitor::startMonitorOfTimer(float limit, float saved)
{
    if (!_timeCounter) {
        return;
    }
    // A saved time can shorten the count-down but not lengthen it: with a limit of 180, a saved 45
    // starts at 45 and a saved 200 at 180.
    const float start = saved == TimeCounter::TIME_INVALID ? limit : std::min(saved, limit);
    _timeCounter->start(limit, start);
}

void BattleEndMonitor::cancelMonitorOfTimer()
{
    if (_timeCounter) {
        _timeCounter->cancel();
    }
}

bool BattleEndMonitor::isLimitTimeEnable() const
{
    return _timeCounter && _timeCounter->isEnabled();
}

bool BattleEndMonitor::isFinishedTime() const
{
    return _timeCounter && _timeCounter->isFinished();
}

float BattleEndMonitor::getRemainingTimeInSeconds() const
{
    if (!_timeCounter) {
        return TimeCounter::TIME_INVALID;
    }
    return std::ceil(_timeCounter->getSecNow());
}

void BattleEndMonitor::setupForPvP(BattleData* data)
{
    if (isLimitTimeEnable()) {
        return;
    }
    const float saved = data ? data->getBattleEndTimeSave() : TimeCounter::TIME_INVALID;
    // Here a saved 0 starts again from the full 600 seconds, as does the invalid mark.
    startMonitorOfTimer(kPvPTimeLimit, saved > 0.0f ? saved : kPvPTimeLimit);
}

// ---- per frame ---------------------------------------------------------------------------------

void BattleEndMonitor::update(float dt)
{
    // The switch stops only this method; updateAT does not look at it.
    if (!_updateEnabled) {
        return;
    }
    if (_timeCounter) {
        _timeCounter->update(dt);
    }
    _elapsedTimeTotal += static_cast<double>(dt);
}

void BattleEndMonitor::updateAT(float elapsed)
{
    BattleCharacter* monitored = findMonitoredCharacter();
    if (monitored && monitored->isTargetEnable()) {
        updateCurrentTurn(monitored->getElapsedTurn());
    }
    if (isLimitWaitEnable()) {
        // The budget is updated before the character that mirrors it, so the gauge shows this
        // frame's value. It may fall below 0, which isFinishedWait also takes as spent.
        updateCurrentWait(_currentWait - calcurateElapsedWait(elapsed));
        updateEndWaitCharacter(elapsed);
    }
}

bool BattleEndMonitor::endBattleToForce()
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system) {
        return false;
    }
    BattleCharacter* monitored = isReachedTurn() ? findMonitoredCharacter() : nullptr;
    // Reaching the turn limit is not enough: the monitored character must also be targetable and
    // queued. Until then the checks below still run, so the wait or time limit may end the wave
    // first.
    if (monitored && monitored->isTargetEnable() && monitored->getATStatus() == BattleCharacter::AT_STATUS_QUEUED) {
        system->changeStep(kStepEndByTurn);
        return true;
    }
    if (isFinishedWait()) {
        system->changeStep(kStepEndByWait);
        return true;
    }
    if (isFinishedTime()) {
        system->changeStep(kStepEndByTime);
        return true;
    }
    return false;
}
