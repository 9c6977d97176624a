#include "Garden/View/GardenActionNoReaction.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Garden/View/GardenObjectParameter.h"

GardenAction::Motion GardenActionNoReaction::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kIdling, true);
}

engine::Sequence* GardenActionNoReaction::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(600.0f, 0.0f);
}

void GardenActionNoReaction::setupParameter(GardenObjectParameter* parameter)
{
    GardenAction::setupParameter(parameter);
    if (parameter != nullptr) {
        parameter->parameter.directionFixed = true;
    }
    setNextActionID(kNoReaction);
}

void GardenActionNoReaction::tapped(GardenObjectParameter* parameter)
{
    (void)parameter;
}

void GardenActionNoReaction::collided(GardenObjectParameter* parameter)
{
    (void)parameter;
}
