/*
 * Applies the turn after the base setup, so the turn has the last word; its sequence holds only
 * the finish step.
 */
#include "Garden/View/GardenActionTurnBack.h"

engine::Sequence* GardenActionTurnBack::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return addFinishActionToLast({});
}

void GardenActionTurnBack::setupParameter(GardenObjectParameter* parameter)
{
    GardenAction::setupParameter(parameter);
    turnBackWithCollision(parameter);
}
