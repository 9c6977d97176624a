#pragma once

#include "Battle/Step/BattleStep.h"

// The battle ends in a draw. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepDraw : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::DRAW;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
