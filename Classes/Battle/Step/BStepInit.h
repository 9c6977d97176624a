#pragma once

#include "Battle/Step/BattlePhasedStep.h"

// The first step: the battle's data is set up, one set-up phase per frame, while the loading
// screen covers the battle. Phases: 1 show the loading screen, 2 wait for its start animation,
// 3 set the data up, 4 wait for its finish animation and start the battle.
class BStepInit : public BattlePhasedStep {
public:
    static constexpr BStepID kID = BStepID::INIT;

    void initialize() override { setPhase(0); }
    // Without a kept battle-start document there is nothing to set up: the failed-load step.
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}

private:
    void updateSetup(float dt);
    void updateFinish();
};
