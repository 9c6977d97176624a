#pragma once

#include "Battle/Step/BattleStep.h"

// The first unit change of a wave, when the formation asks for one. This form keeps the step in place and does nothing
// in it; the battle rules fill it in.
class BStepFirstChangeUnit : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::FIRST_CHANGE_UNIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
