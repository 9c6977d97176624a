#pragma once

#include "Battle/Step/BattleStep.h"

// The move to the next wave. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepNextStage : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::NEXT_STAGE;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
