#pragma once

#include "Battle/Step/BattleStep.h"

// The units walk onto the stage. When every action item has finished and the party status panels have entered, the
// stage records that the units stand there and the wave goes on to the first unit change when units wait on the bench,
// else to the party status effects.
class BStepEnterStageUnits : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::ENTER_STAGE_UNITS;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
