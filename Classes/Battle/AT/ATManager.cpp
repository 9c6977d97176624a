/*
 * Turns frame time into whole wait units for the battle and keeps the queue of characters ready to
 * act. updateAT() scales a frame's time, adds the carry of the frame before, takes out the whole
 * units and keeps the rest, so slow and fast frame rates progress alike. The progress mode is only
 * stored here: updateAT() does not look at it, so a caller that wants AT to stand still has to
 * check isStop() itself.
 */
#include "Battle/AT/ATManager.h"

#include "Core/Timer/StopWatch.h"

#include "engine/director/Director.h"

#include <algorithm>
#include <climits>
#include <cmath>

ATManager::~ATManager()
{
    if (_stopWatch) {
        _stopWatch->release();
    }
}

bool ATManager::init()
{
    _stopWatch = StopWatch::create(false);
    if (!_stopWatch) {
        return false;
    }
    // Paired with the release in the destructor, which also copes with a watch that was never
    // made.
    _stopWatch->retain();
    setupForStart();
    return true;
}

void ATManager::setupForStart()
{
    _progressMode = AT_MODE_NORMAL;
    _modeBeforeAction = AT_MODE_NORMAL;
    _totalProgressWait = 0.0;
    _carryOverAT = 0.0f;
    _currentProgressWait = 0.0f;
    // Drops a list waiting to be restored, so restoreStandByCharacterNumbers() has to come after
    // this call and before setupStageStart().
    _restoredStandBy.reset();
}

void ATManager::setupStageStart()
{
    resetStandByCharacterNumber();
    if (_restoredStandBy) {
        // Goes through the normal add, so a saved list of 3, 0, 3, 5 comes back as 3, 5. The copy
        // is then dropped, and the next wave starts empty.
        for (int number : *_restoredStandBy) {
            addStandByCharacterNumber(number);
        }
        _restoredStandBy.reset();
    }
}

void ATManager::setCarryOverAT(float carry)
{
    _carryOverAT = std::isfinite(carry) && carry > 0.0f ? carry : 0.0f;
}

std::vector<int> ATManager::getStandByCharacterNumbers() const
{
    return {_standByCharacterNumbers.begin(), _standByCharacterNumbers.end()};
}

void ATManager::updateAT(float dt)
{
    updateProgressSpeed();
    // A long stall (a loading hitch, the app in the background) must not hand every character
    // its turn at once: it counts as a single frame.
    const float interval = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
    // At 60 frames a second the limit is about 0.167 seconds; a longer frame counts as 0.0167.
    if (dt >= 10.0f * interval) {
        dt = interval;
    }
    _elapsedAT = dt * _progressSpeed;
    if (std::isinf(_elapsedAT)) {
        _elapsedAT = 0.0f;
    }
    updateTotalProgressWait();
}

void ATManager::updateTotalProgressWait()
{
    // With agility 50 a unit costs 0.045 seconds. A 1/60 second frame at speed 2 brings 0.0333: no
    // unit, all carried. The next frame makes 0.0667: one unit, and about 0.0217 is carried on.
    const float at = _elapsedAT + _carryOverAT;
    const float secondsPerUnit = calculateATProgressSpeed(AGILITY_SYSTEM);
    const int units = calculateProgressWait(at, secondsPerUnit);
    setTotalProgressWait(_totalProgressWait + static_cast<double>(units));
    _currentProgressWait = static_cast<float>(units);
    _carryOverAT = at - static_cast<float>(units) * secondsPerUnit;
}

void ATManager::setTotalProgressWait(double wait)
{
    if (std::isinf(wait)) {
        _totalProgressWait = -999.0;
        return;
    }
    _totalProgressWait = wait < 0.0 ? 0.0 : wait;
}

float ATManager::calculateATProgressSpeed(float agility)
{
    float distance = std::fabs(140.0f - agility);
    if (distance <= 0.0f) {
        distance = 1.0f;
    }
    return distance * 0.0005f;
}

int ATManager::calculateProgressWait(float elapsed, float speed)
{
    // Written as negated comparisons so that NaN also ends here and gives 0.
    if (!(elapsed > 0.0f) || !(speed > 0.0f)) {
        return 0;
    }
    // In single precision, as the wait itself is kept.
    const float units = std::floor(elapsed / speed);
    // Converting a float beyond the int range is undefined behaviour, so the limit is tested
    // before the cast.
    return units >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(units);
}

float ATManager::convertToPositionOnATBar(float wait)
{
    if (wait <= 100.0f) {
        return 590.0f;
    }
    // The pieces meet at 590 and 120. A wait of 150 lies at 120 + 50 × 4.7 = 355, and one of 5100
    // at 60, so the last 100 units before the action end fill most of the gauge.
    if (wait <= 200.0f) {
        return 120.0f + (200.0f - wait) * 4.7f;
    }
    return (10000.0f - wait) * (120.0f / 9800.0f);
}

void ATManager::inAction()
{
    // Without this test a second call would keep the stop mode itself, and finishAction() could
    // not set progress going again.
    if (_progressMode != AT_MODE_STOP) {
        _modeBeforeAction = _progressMode;
    }
    stop();
}

void ATManager::addStandByCharacterNumber(int number)
{
    if (number < 1) {
        return;
    }
    if (std::find(_standByCharacterNumbers.begin(), _standByCharacterNumbers.end(), number) !=
        _standByCharacterNumbers.end()) {
        return;
    }
    _standByCharacterNumbers.push_back(number);
}

int ATManager::getStandByCharacterNumber()
{
    if (_standByCharacterNumbers.empty()) {
        return STANDBY_CHARACTER_NUMBER_EMPTY;
    }
    const int number = _standByCharacterNumbers.front();
    _standByCharacterNumbers.pop_front();
    return number;
}
