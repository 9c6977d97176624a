/*
 * Asks the battle system once for the web scene, then idles without naming a successor.
 */
#include "Battle/Step/BStepGoToWeb.h"

#include "Battle/System.h"

void BStepGoToWeb::updateFirst(float /*dt*/)
{
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->gotoWeb();
    }
}

void BStepGoToWeb::updateRunning(float /*dt*/)
{
}
