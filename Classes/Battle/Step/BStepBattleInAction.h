#pragma once

#include "Battle/Step/BattleStep.h"

// One queued action plays. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepBattleInAction : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_IN_ACTION;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
