#pragma once

#include "Battle/Step/BattleStep.h"

// The battle ends on the time limit. This form keeps the step in place and does nothing in it; the battle rules fill it
// in.
class BStepBattleEndByTime : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_END_BY_TIME;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
