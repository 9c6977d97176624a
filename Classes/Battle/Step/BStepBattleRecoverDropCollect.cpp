/*
 * Applies the recovery drops in the first call, then picks the way on in the running update: a
 * transformation first, then the talk or the deaths.
 */
#include "Battle/Step/BStepBattleRecoverDropCollect.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

void BStepBattleRecoverDropCollect::updateFirst(float /*dt*/)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    if (data) {
        // Healing comes before the layer refreshes so the panels show the healed values, and
        // clearDropItem comes last so the drop data is still there while the stage collects.
        data->healDropItems();
    }
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->collectDropItems(false);
        stage->updateForDropItems();
    }
    if (BattlePartyStatusLayer* party = BattleStepContext::partyStatusLayer()) {
        party->updateUnitStatusLayers();
    }
    if (data) {
        data->clearDropItem();
    }
}

void BStepBattleRecoverDropCollect::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    if (BattleDataManager* data = BattleStepContext::dataManager();
        data && data->existTransformationStandByCharacters()) {
        data->setupForcingCommandOfTransformation();
        // A waiting character alone is not enough. If the setup enabled no configuration the index
        // is negative, and the flow falls through to the checks below.
        if (data->getEnabledIndexOfForceActionConfig() >= 0) {
            setNextStep(BStepID::BATTLE_FORCE_ACTION_INIT);
            return;
        }
    }
    BattleLogics* logics = BattleStepContext::logics();
    // Without rules the enemies count as not yet lost, which leads to the deaths.
    setNextStep(logics && logics->isLoseOfEnemies() ? BStepID::END_TALK : BStepID::BATTLE_DEAD);
}
