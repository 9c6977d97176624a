#pragma once

#include "Battle/Step/BattleStep.h"

// The talk after the wave's last enemy fell. This form keeps the step in place and does nothing in it; the battle rules
// fill it in.
class BStepEndTalk : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::END_TALK;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
