/*
 * Maps a step id to a newly made step object, choosing the tutorial's class where the switch has a
 * case and asking the base creator otherwise. Nothing is cached, so two calls with the same id
 * give two separate steps, and the creator keeps no pointer to either.
 */
#include "Battle/Tutorial/BattleTutoStepCreator.h"

#include "Battle/Tutorial/BStepTutoBattleEnd.h"
#include "Battle/Tutorial/BStepTutoBattleInAction.h"
#include "Battle/Tutorial/BStepTutoBattlePause.h"
#include "Battle/Tutorial/BStepTutoBattlePauseCancel.h"
#include "Battle/Tutorial/BStepTutoBattleProgressAT.h"
#include "Battle/Tutorial/BStepTutoEnterStageUnits.h"
#include "Battle/Tutorial/BStepTutoNextStage.h"
#include "Battle/Tutorial/BStepTutoResurrection.h"
#include "Battle/Tutorial/BStepTutoSetupStageInfo.h"

BattleStep* BattleTutoStepCreator::create(BStepID id)
{
    switch (id) {
    case BStepID::ENTER_STAGE_UNITS:
        return new BStepTutoEnterStageUnits();
    case BStepID::SETUP_STAGE_INFO:
        return new BStepTutoSetupStageInfo();
    case BStepID::BATTLE_PROGRESS_AT:
        return new BStepTutoBattleProgressAT();
    case BStepID::BATTLE_IN_ACTION:
        return new BStepTutoBattleInAction();
    case BStepID::BATTLE_PAUSE:
        return new BStepTutoBattlePause();
    case BStepID::BATTLE_PAUSE_CANCEL:
        return new BStepTutoBattlePauseCancel();
    case BStepID::BATTLE_END:
        return new BStepTutoBattleEnd();
    case BStepID::NEXT_STAGE:
        return new BStepTutoNextStage();
    case BStepID::RESURRECTION:
        return new BStepTutoResurrection();
    default:
        // An id without a case above lands here, so a new tutorial variant takes effect only once
        // it has its own case.
        return BattleStepCreator::create(id);
    }
}
