/*
 * Mirrors the pause step by restarting the end monitor and the stop watch, then gives control back
 * to the system's reserved step.
 */
#include "Battle/Step/BStepBattlePauseCancel.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

void BStepBattlePauseCancel::updateFirst(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system) {
        return;
    }
    if (BattleEndMonitor* monitor = system->getEndMonitor()) {
        monitor->startUpdate();
    }
    if (ATManager* at = system->getATManager(); at && at->getStopWatch()) {
        at->getStopWatch()->resume();
    }
    // Comes last so both clocks run again before the step changes; the target is whatever the
    // system holds in reserve, not a fixed ID.
    system->changeToReservedStep();
}

void BStepBattlePauseCancel::updateRunning(float /*dt*/)
{
}
