#pragma once

#include "Battle/Step/BattleStep.h"

// The battle is lost. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepGameOver : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::GAME_OVER;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
