#include "Battle/PartyStatus/BattleProgressController.h"

#include "Battle/System.h"

void BattleProgressController::pauseProgress()
{
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->pause();
    }
}
