#pragma once

#include "Garden/View/GardenAction.h"

// Dashes for 2 to 4 s at 30 to 40 points per second across and up to 30 along the depth.
class GardenActionDash : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionDash)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
    void setupParameter(GardenObjectParameter* parameter) override;
};
