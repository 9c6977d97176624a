/*
 * Moves everything on to the next wave within one frame: first the data and its quick save, then
 * the stage, the party panels, the AT gauge and the stage information. The successor is named at
 * once, so updateRunning has no work.
 */
#include "Battle/Step/BStepNextStage.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/StageInfoLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

void BStepNextStage::updateFirst(float /*dt*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    // A manager that is not null proves that the system is not null either, so the tutorial check
    // below needs no test of its own.
    if (BattleDataManager* manager = system ? system->getDataManager() : nullptr) {
        manager->setupNextBattle();
        // The tutorial battle is never resumed, so it keeps no quick save. Its files are written
        // on the save writer's thread.
        if (!system->isTutorial()) {
            // The save follows setupNextBattle, so it holds the wave to come and not the one just
            // won.
            manager->saveAllFast(true);
        }
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->setupForNextStage();
    }
    if (BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer()) {
        party->setupForNextStage();
        party->updateUnitStatusLayers();
    }
    if (BattleATLayer* at = BattleStepContext::atLayer()) {
        at->updateNextStage();
    }
    if (Battle::StageInfoLayer* info = BattleStepContext::stageInfoLayer()) {
        info->setupNextStage();
    }
    setNextStep(BStepID::SETUP_STAGE);
}

void BStepNextStage::updateRunning(float /*dt*/)
{
}
