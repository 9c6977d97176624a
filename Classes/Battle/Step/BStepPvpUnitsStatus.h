#pragma once

#include "Battle/Step/BattleStep.h"

// The status of both sides' units in a PvP battle. This form keeps the step in place and does nothing in it; the battle
// rules fill it in.
class BStepPvpUnitsStatus : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::PVP_UNITS_STATUS;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
