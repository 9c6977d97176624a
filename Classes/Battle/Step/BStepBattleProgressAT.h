#pragma once

#include "Battle/Step/BattleStep.h"

// The characters' AT gauges fill until a turn comes. This form keeps the step in place and does nothing in it; the
// battle rules fill it in.
class BStepBattleProgressAT : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_PROGRESS_AT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
