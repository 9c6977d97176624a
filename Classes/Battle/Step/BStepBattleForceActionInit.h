#pragma once

#include "Battle/Step/BattleStep.h"

// The start of a forced action (a transformation or a scripted boss action). This form keeps the step in place and does
// nothing in it; the battle rules fill it in.
class BStepBattleForceActionInit : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_FORCE_ACTION_INIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
