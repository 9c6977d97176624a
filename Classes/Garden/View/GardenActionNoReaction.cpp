/*
 * Plays the kIdling motion for a fixed 600 s and names its own id as successor, so it repeats
 * until something else is played. The empty tapped and collided overrides keep the inherited
 * reactions from running.
 */
#include "Garden/View/GardenActionNoReaction.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionNoReaction::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kIdling, true);
}

engine::Sequence* GardenActionNoReaction::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfOnlyDuration(600.0f);
}

void GardenActionNoReaction::setupParameter(GardenObjectParameter* parameter)
{
    setupHoldingFacing(parameter, kNoReaction);
}

void GardenActionNoReaction::tapped(GardenObjectParameter* parameter)
{
    (void)parameter;
}

void GardenActionNoReaction::collided(GardenObjectParameter* parameter)
{
    (void)parameter;
}
