#pragma once

#include "Battle/Step/BattleStep.h"

// The move to the next wave: the data and the quick save go on to it and the screen prepares for it.
class BStepNextStage : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::NEXT_STAGE;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
