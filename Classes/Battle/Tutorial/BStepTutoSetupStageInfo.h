#pragma once

#include "Battle/Step/BStepSetupStageInfo.h"

// The stage information of the tutorial: its first wave opens with the tutorial's own movie.
class BStepTutoSetupStageInfo : public BStepSetupStageInfo {
public:
    // The first wave plays the tutorial's stage-start movie and ends the first explanation; the
    // other waves start as normal.
    void updateWithStartRunning(float dt) override;
};
