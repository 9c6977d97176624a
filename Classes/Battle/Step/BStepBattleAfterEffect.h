#pragma once

#include "Battle/Step/BattleStep.h"

// The effect after the battle. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepBattleAfterEffect : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_AFTER_EFFECT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
