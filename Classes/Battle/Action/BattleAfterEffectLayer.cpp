#include "Battle/Action/BattleAfterEffectLayer.h"

#include "Battle/Step/BStepID.h"
#include "Battle/System.h"

bool BattleAfterEffectLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::END);
    }
    return true;
}
