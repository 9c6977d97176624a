#include "Battle/Stage/BattleClearLayerForCCB.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"

BattleClearLayerForCCB* BattleClearLayerForCCB::createFromCcbi()
{
    BattleClearLayerForCCB* layer = create();
    Battle::System* system = Battle::System::sharedSystem();
    if (layer == nullptr || system == nullptr) {
        return layer;
    }
    BattleDataManager* data = system->getDataManager();
    BattleStageData* stage = data ? data->getStageData() : nullptr;
    system->changeStep(stage && stage->isSetBattleAfterEffect() ? BStepID::BATTLE_AFTER_EFFECT : BStepID::END);
    return layer;
}
