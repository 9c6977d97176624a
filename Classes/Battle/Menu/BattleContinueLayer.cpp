#include "Battle/Menu/BattleContinueLayer.h"

#include "Battle/Step/BStepID.h"
#include "Battle/System.h"

BattleContinueLayer* BattleContinueLayer::createFromCcbi()
{
    BattleContinueLayer* layer = create();
    if (layer != nullptr) {
        if (Battle::System* system = Battle::System::sharedSystem()) {
            system->changeStep(BStepID::GAME_OVER);
        }
    }
    return layer;
}
