#pragma once

#include "Battle/Step/BattleStep.h"

// A wave has been won. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepStageWin : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::STAGE_WIN;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
