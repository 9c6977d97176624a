#pragma once

#include "Battle/Step/BattleStep.h"

// Builds the battle screen's sub-layers for the wave and applies the saved speed and auto-battle mode. This form keeps
// the step in place and does nothing in it; the battle rules fill it in.
class BStepSetupStage : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::SETUP_STAGE;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
