#pragma once

#include "Battle/Step/BattleStep.h"

// The party has fallen: the continue offer. This form keeps the step in place and does nothing in it; the battle rules
// fill it in.
class BStepContinue : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::CONTINUE;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
