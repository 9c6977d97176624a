#pragma once

#include "Battle/Step/BattleStep.h"

// The start of the wave's fighting. This form keeps the step in place and does nothing in it; the battle rules fill it
// in.
class BStepBattleStart : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_START;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
