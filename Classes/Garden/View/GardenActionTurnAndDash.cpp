/*
 * Reuses the turn-back setup, then names kDash as the successor.
 */
#include "Garden/View/GardenActionTurnAndDash.h"

void GardenActionTurnAndDash::setupParameter(GardenObjectParameter* parameter)
{
    GardenActionTurnBack::setupParameter(parameter);
    setNextActionID(kDash);
}
