#pragma once

#include "Battle/Step/BattleStep.h"

// The talk before the wave. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepTalk : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::TALK;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
