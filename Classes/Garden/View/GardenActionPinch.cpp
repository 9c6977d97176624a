/*
 * Plays the kStatusAlert motion for 2 s plus a drawn share of 3 s, so 5 s is the longest it asks
 * for.
 */
#include "Garden/View/GardenActionPinch.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

GardenAction::Motion GardenActionPinch::createMotion(const Parameter& parameter)
{
    return motionOf(parameter, BattleCharacterMotionCreator::kStatusAlert, true);
}

engine::Sequence* GardenActionPinch::createSequence(const Parameter& parameter)
{
    (void)parameter;
    return createSequenceOfDrawnDuration(2.0f, 3.0f);
}
