#pragma once

#include "Battle/Step/BattlePhasedStep.h"

// Shows the stage information of the wave. This form keeps the step in place and does nothing in it; the battle rules
// fill it in.
class BStepSetupStageInfo : public BattlePhasedStep {
public:
    static constexpr BStepID kID = BStepID::SETUP_STAGE_INFO;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
