#pragma once

#include "Garden/View/GardenAction.h"

// Stands in its spell-ready idling pose for 3 to 6 s.
class GardenActionIdlingMagic : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionIdlingMagic)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
