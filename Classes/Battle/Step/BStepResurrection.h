#pragma once

#include "Battle/Step/BattleStep.h"

// The party rises again after a continue. This form keeps the step in place and does nothing in it; the battle rules
// fill it in.
class BStepResurrection : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::RESURRECTION;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
