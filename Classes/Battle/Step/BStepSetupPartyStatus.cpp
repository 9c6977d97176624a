/*
 * Starts the party-wide effects and advances the stage and the panels until the stage reports them
 * finished.
 */
#include "Battle/Step/BStepSetupPartyStatus.h"

#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepSetupPartyStatus::updateFirst(float /*dt*/)
{
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    // A false result means that no effect plays, so the step moves on without a frame of waiting.
    // A missing stage does the same.
    if (!stage || !stage->playPartyStatusEffects()) {
        setNextStep(BStepID::SETUP_STAGE_INFO);
    }
}

void BStepSetupPartyStatus::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    if (!stage || stage->isFinishedPartyStatusEffects()) {
        setNextStep(BStepID::SETUP_STAGE_INFO);
    }
}
