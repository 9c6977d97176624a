#include "Battle/AT/ATManager.h"

#include "Core/Timer/StopWatch.h"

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
    _stopWatch->retain();
    return true;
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
    if (!(elapsed > 0.0f) || !(speed > 0.0f)) {
        return 0;
    }
    // In single precision, as the wait itself is kept.
    const float units = std::floor(elapsed / speed);
    return units >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(units);
}
