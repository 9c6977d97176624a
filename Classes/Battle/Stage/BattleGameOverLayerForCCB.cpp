#include "Battle/Stage/BattleGameOverLayerForCCB.h"

#include "Battle/Step/BStepID.h"
#include "Battle/System.h"

BattleGameOverLayerForCCB* BattleGameOverLayerForCCB::createFromCcbi()
{
    BattleGameOverLayerForCCB* layer = create();
    if (layer != nullptr) {
        if (Battle::System* system = Battle::System::sharedSystem()) {
            system->changeStep(BStepID::END);
        }
    }
    return layer;
}
