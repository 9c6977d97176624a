#pragma once

#include "Battle/Step/BattlePhasedStep.h"

// Shows the stage information of a PvP battle. This form keeps the step in place and does nothing in it; the battle
// rules fill it in.
class BStepPvpStageInfo : public BattlePhasedStep {
public:
    static constexpr BStepID kID = BStepID::PVP_STAGE_INFO;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
