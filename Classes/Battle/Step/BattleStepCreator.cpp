/*
 * Maps a step id to a newly made step object, one class to each id. BattleStepProgressors::setStep
 * calls create() through its own creator, takes the result over and initialises it, so nothing
 * here runs a step or keeps one. No state is shared between calls: entering the same id twice
 * gives two separate objects. The tutorial's creator overrides create(), so which classes a
 * progressor runs depends on the creator installed in it.
 */
#include "Battle/Step/BattleStepCreator.h"

#include "Battle/Step/BStepBackToTop.h"
#include "Battle/Step/BStepBattleAfterEffect.h"
#include "Battle/Step/BStepBattleChangeUnit.h"
#include "Battle/Step/BStepBattleDead.h"
#include "Battle/Step/BStepBattleDropCollect.h"
#include "Battle/Step/BStepBattleEnd.h"
#include "Battle/Step/BStepBattleEndByTime.h"
#include "Battle/Step/BStepBattleEndByTurn.h"
#include "Battle/Step/BStepBattleEndByWait.h"
#include "Battle/Step/BStepBattleFinishAction.h"
#include "Battle/Step/BStepBattleForceActionFinish.h"
#include "Battle/Step/BStepBattleForceActionInit.h"
#include "Battle/Step/BStepBattleForceEnd.h"
#include "Battle/Step/BStepBattleInAction.h"
#include "Battle/Step/BStepBattlePause.h"
#include "Battle/Step/BStepBattlePauseCancel.h"
#include "Battle/Step/BStepBattleProgressAT.h"
#include "Battle/Step/BStepBattleRecoverDropCollect.h"
#include "Battle/Step/BStepBattleStart.h"
#include "Battle/Step/BStepClear.h"
#include "Battle/Step/BStepClearDirection.h"
#include "Battle/Step/BStepClearTime.h"
#include "Battle/Step/BStepContinue.h"
#include "Battle/Step/BStepDraw.h"
#include "Battle/Step/BStepEnd.h"
#include "Battle/Step/BStepEndTalk.h"
#include "Battle/Step/BStepEnterStageEnemies.h"
#include "Battle/Step/BStepEnterStageUnits.h"
#include "Battle/Step/BStepFailedLoadData.h"
#include "Battle/Step/BStepFirstChangeUnit.h"
#include "Battle/Step/BStepGameOver.h"
#include "Battle/Step/BStepGoToWeb.h"
#include "Battle/Step/BStepInit.h"
#include "Battle/Step/BStepNextStage.h"
#include "Battle/Step/BStepPvpStageInfo.h"
#include "Battle/Step/BStepPvpUnitsStatus.h"
#include "Battle/Step/BStepResurrection.h"
#include "Battle/Step/BStepSetupPartyStatus.h"
#include "Battle/Step/BStepSetupStage.h"
#include "Battle/Step/BStepSetupStageInfo.h"
#include "Battle/Step/BStepStageWin.h"
#include "Battle/Step/BStepTalk.h"

// The object comes with the one reference that `new` gives it. BattleStepProgressors::setStep
// stores it without a further retain and releases it when the next step arrives, so an override
// must hand over an owned reference too, or that release would come once too often.
BattleStep* BattleStepCreator::create(BStepID id)
{
    // There is no default label, so a compiler that checks enum switches can report an id that was
    // added to BStepID without a case here. A default would hide that, and the new id would just
    // yield null.
    switch (id) {
    // Every progressor asks for this step first, from its own init(). The battle system keeps two
    // progressors, so two INIT objects exist at the start.
    case BStepID::INIT:
        return new BStepInit();
    case BStepID::SETUP_STAGE:
        return new BStepSetupStage();
    case BStepID::ENTER_STAGE_UNITS:
        return new BStepEnterStageUnits();
    case BStepID::FIRST_CHANGE_UNIT:
        return new BStepFirstChangeUnit();
    case BStepID::SETUP_PARTY_STATUS:
        return new BStepSetupPartyStatus();
    case BStepID::SETUP_STAGE_INFO:
        return new BStepSetupStageInfo();
    case BStepID::ENTER_STAGE_ENEMIES:
        return new BStepEnterStageEnemies();
    case BStepID::TALK:
        return new BStepTalk();
    case BStepID::BATTLE_START:
        return new BStepBattleStart();
    case BStepID::BATTLE_PROGRESS_AT:
        return new BStepBattleProgressAT();
    case BStepID::BATTLE_IN_ACTION:
        return new BStepBattleInAction();
    case BStepID::BATTLE_FINISH_ACTION:
        return new BStepBattleFinishAction();
    case BStepID::BATTLE_FORCE_ACTION_INIT:
        return new BStepBattleForceActionInit();
    case BStepID::BATTLE_FORCE_ACTION_FINISH:
        return new BStepBattleForceActionFinish();
    // The creator makes no difference between normal and interrupting steps. System::isPauseStep
    // decides which progressor asks for the object.
    case BStepID::BATTLE_PAUSE:
        return new BStepBattlePause();
    case BStepID::BATTLE_PAUSE_CANCEL:
        return new BStepBattlePauseCancel();
    case BStepID::BATTLE_RECOVER_DROP_COLLECT:
        return new BStepBattleRecoverDropCollect();
    case BStepID::END_TALK:
        return new BStepEndTalk();
    case BStepID::BATTLE_DEAD:
        return new BStepBattleDead();
    case BStepID::BATTLE_DROP_COLLECT:
        return new BStepBattleDropCollect();
    case BStepID::BATTLE_CHANGE_UNIT:
        return new BStepBattleChangeUnit();
    case BStepID::BATTLE_END:
        return new BStepBattleEnd();
    // Runs on the main progressor, while the ends by wait and by time below go to the interrupt
    // progressor and leave the main step in place.
    case BStepID::BATTLE_END_BY_TURN:
        return new BStepBattleEndByTurn();
    case BStepID::BATTLE_END_BY_WAIT:
        return new BStepBattleEndByWait();
    case BStepID::BATTLE_END_BY_TIME:
        return new BStepBattleEndByTime();
    case BStepID::BATTLE_FORCE_END:
        return new BStepBattleForceEnd();
    case BStepID::STAGE_WIN:
        return new BStepStageWin();
    case BStepID::NEXT_STAGE:
        return new BStepNextStage();
    case BStepID::CLEAR:
        return new BStepClear();
    case BStepID::CLEAR_TIME:
        return new BStepClearTime();
    case BStepID::CLEAR_DIRECTION:
        return new BStepClearDirection();
    case BStepID::CONTINUE:
        return new BStepContinue();
    case BStepID::GAME_OVER:
        return new BStepGameOver();
    case BStepID::DRAW:
        return new BStepDraw();
    case BStepID::RESURRECTION:
        return new BStepResurrection();
    case BStepID::BATTLE_AFTER_EFFECT:
        return new BStepBattleAfterEffect();
    case BStepID::END:
        return new BStepEnd();
    case BStepID::BACK_TO_TOP:
        return new BStepBackToTop();
    case BStepID::GO_TO_WEB:
        return new BStepGoToWeb();
    case BStepID::FAILED_LOAD_DATA:
        return new BStepFailedLoadData();
    case BStepID::PVP_UNITS_STATUS:
        return new BStepPvpUnitsStatus();
    case BStepID::PVP_STAGE_INFO:
        return new BStepPvpStageInfo();
    case BStepID::INVALID:
        break;
    }
    // Reached for INVALID and for a number cast to BStepID that matches no case. On null, setStep
    // keeps the previous step object running although the current id has already changed.
    return nullptr;
}
