/*
 * Changes the units in the data, then in the views, and polls until the swap has been shown.
 */
#include "Battle/Step/BStepFirstChangeUnit.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepContext.h"

void BStepFirstChangeUnit::updateFirst(float /*dt*/)
{
    // The data changes first, so the views are told to swap when the new line-up already stands.
    if (BattleDataManager* data = BattleStepContext::dataManager()) {
        data->changeBattleUnit();
    }
    BattleStepContext::swapUnitViews();
}

void BStepFirstChangeUnit::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    if (BattleStepContext::unitChangeShown()) {
        setNextStep(BStepID::SETUP_PARTY_STATUS);
    }
}
