#pragma once

#include "Battle/Step/BattleStep.h"

// Fills the party status panels. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepSetupPartyStatus : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::SETUP_PARTY_STATUS;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
