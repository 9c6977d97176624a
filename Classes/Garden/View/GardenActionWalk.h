#pragma once

#include "Garden/View/GardenAction.h"

// Walks for 3 to 6 s at 10 to 15 points per second across and up to 10 along the depth.
class GardenActionWalk : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionWalk)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
    void setupParameter(GardenObjectParameter* parameter) override;
};
