#pragma once

#include "Battle/Step/BattleStep.h"

// The clear direction. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepClearDirection : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::CLEAR_DIRECTION;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
