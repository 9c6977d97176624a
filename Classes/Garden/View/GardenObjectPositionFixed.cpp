#include "Garden/View/GardenObjectPositionFixed.h"

#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenActionDirector.h"

GardenObjectPositionFixed* GardenObjectPositionFixed::create()
{
    return engine::createWithInit<GardenObjectPositionFixed>(TypeStill);
}

void GardenObjectPositionFixed::startup()
{
    // Still things keep the facing they were placed with.
    if (GardenActionDirector* director = getActionDirector()) {
        director->playById(GardenAction::kNoReaction);
    }
}
