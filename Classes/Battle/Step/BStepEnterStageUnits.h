#pragma once

#include "Battle/Step/BattleStep.h"

// The units walk onto the stage. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepEnterStageUnits : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::ENTER_STAGE_UNITS;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
