/*
 * Turns a result number into the closing step. The first frame hands a battle-end command to the
 * data manager and stops the end monitor; the running frame then reads the result and maps it.
 */
#include "Battle/Step/BStepBattleForceEnd.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/System.h"

void BStepBattleForceEnd::updateFirst(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system) {
        return;
    }
    BattleDataManager* manager = system->getDataManager();
    BattleData* wave = manager ? manager->getRunningBattleData() : nullptr;
    // Only a wave that carries a battle-end command gets the boss action set up; the monitor is
    // stopped in either case.
    if (wave && wave->isSetBattleEndCommand()) {
        manager->setupForceBossActionOfBattleEnd();
    }
    if (BattleEndMonitor* monitor = system->getEndMonitor()) {
        monitor->stopUpdate();
    }
}

void BStepBattleForceEnd::updateRunning(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system ? system->getDataManager() : nullptr;
    BattleData* wave = manager ? manager->getRunningBattleData() : nullptr;
    int result = wave ? wave->getBattleEndResult() : 0;
    if (system && system->isPVP()) {
        BattleLogics* logics = system->getLogics();
        // In PvP the judgement replaces the wave's own result; if there are no rules to ask, the
        // wave's result stands.
        result = logics ? logics->judgeResultOfPVP() : result;
    }
    switch (result) {
    case Battle::System::kResultDraw:
        setNextStep(BStepID::DRAW);
        break;
    case Battle::System::kResultGameOver:
        setNextStep(BStepID::GAME_OVER);
        break;
    // Any value other than draw or game over ends as a clear, so a new result kind needs its own
    // case here.
    default:
        setNextStep(BStepID::CLEAR);
        break;
    }
}
