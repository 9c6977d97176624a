#pragma once

#include "Battle/Step/BStepEnterStageUnits.h"

// The units' entry of the tutorial: the normal entry, with their footsteps.
class BStepTutoEnterStageUnits : public BStepEnterStageUnits {
public:
    // The units walk on, with the footsteps for a second.
    void updateFirst(float dt) override;
};
