#pragma once

#include "Battle/Step/BattleStep.h"

// The party status panels of a PvP battle enter; then the PvP stage information follows.
class BStepPvpUnitsStatus : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::PVP_UNITS_STATUS;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
