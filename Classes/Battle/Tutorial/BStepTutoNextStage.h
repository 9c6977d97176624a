#pragma once

#include "Battle/Step/BStepNextStage.h"

// The move to the next wave of the tutorial, which the script explains first.
class BStepTutoNextStage : public BStepNextStage {
public:
    // At tutorial steps 27 and 37 the battle pauses and the explanation ends; then the next wave is
    // set up as normal.
    void updateFirst(float dt) override;
};
