#pragma once

#include "Battle/Step/BattleStep.h"

// The battle has been decided. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepBattleEnd : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_END;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
