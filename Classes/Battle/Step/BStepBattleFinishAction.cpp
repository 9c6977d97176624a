/*
 * Closes an action in its first call, working from the AT manager through the character data to
 * the layers that display it. A missing manager or layer skips just its own part, and the next
 * step is reserved regardless.
 */
#include "Battle/Step/BStepBattleFinishAction.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleFinishAction::updateFirst(float dt)
{
    if (ATManager* at = BattleStepContext::atManager()) {
        at->finishAction();
    }
    if (BattleDataManager* data = BattleStepContext::dataManager()) {
        data->updateCharactersTransformationStatus();
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->updateHpLayersAllCharacter(0);
    }
    if (BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer()) {
        party->updateHpLayersAllCharacter(0);
    }
    // Comes after the HP refresh, so the stage and party advance this frame with their HP layers
    // already renewed.
    BattleStepContext::updateStageAndParty(dt);
    setNextStep(BStepID::BATTLE_RECOVER_DROP_COLLECT);
}

void BStepBattleFinishAction::updateRunning(float /*dt*/)
{
}
