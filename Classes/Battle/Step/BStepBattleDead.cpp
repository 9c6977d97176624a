/*
 * Starts the dead motions and the dropout of the status panels in the same frame, then waits for
 * the dropped items and the panels before drop collection begins.
 */
#include "Battle/Step/BStepBattleDead.h"

#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleDead::updateFirst(float dt)
{
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->playDeadMotions();
    }
    if (BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer()) {
        party->dropoutBattleStatusLayers();
    }
    BattleStepContext::updateStageAndParty(dt);
}

void BStepBattleDead::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer();
    // A missing layer counts as finished, so the step cannot wait forever on it.
    if ((!stage || stage->isFinishDropItems()) && (!party || party->isFinishedDropoutBattleStatusLayers())) {
        setNextStep(BStepID::BATTLE_DROP_COLLECT);
    }
}
