#pragma once

#include "Battle/Step/BattleStep.h"

// The party has fallen and may go on: the continue dialog decides between game over and
// resurrection.
class BStepContinue : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::CONTINUE;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
