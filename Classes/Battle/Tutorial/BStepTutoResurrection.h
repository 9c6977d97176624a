#pragma once

#include "Battle/Step/BStepResurrection.h"

// The boss's revival in the tutorial: only the stage takes part.
class BStepTutoResurrection : public BStepResurrection {
public:
    // The stage moves on; once every action item has finished, the view of character 7 stands
    // entered and the battle starts again, without waiting for the party panels.
    void updateRunning(float dt) override;
};
