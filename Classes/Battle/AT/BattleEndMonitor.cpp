#include "Battle/AT/BattleEndMonitor.h"

#include "Core/Timer/TimeCounter.h"

bool BattleEndMonitor::init()
{
    return true;
}

void BattleEndMonitor::startMonitorOfWait(float /*updateSpeed*/, float limit, float current)
{
    if (!(limit > 0.0f)) {
        cancelMonitorOfWait();
        return;
    }
    _limitWait = limit;
    _currentWait = current;
}

void BattleEndMonitor::cancelMonitorOfWait()
{
    _limitWait = 0.0f;
    _currentWait = 0.0f;
}

float BattleEndMonitor::getRemainingTimeInSeconds() const
{
    // No time limit is counted down in this form.
    return TimeCounter::TIME_INVALID;
}
