#pragma once

#include "Battle/Step/BattleStep.h"

// The deaths of an action play. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepBattleDead : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_DEAD;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
