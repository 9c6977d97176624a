#pragma once

#include "Garden/View/GardenAction.h"

// Sleeps on the spot for 5 to 10 s.
class GardenActionSleep : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionSleep)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
