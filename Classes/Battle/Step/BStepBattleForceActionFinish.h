#pragma once

#include "Battle/Step/BattleStep.h"

// The end of a forced action. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepBattleForceActionFinish : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_FORCE_ACTION_FINISH;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
