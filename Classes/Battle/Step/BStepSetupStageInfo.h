#pragma once

#include "Battle/Step/BattlePhasedStep.h"

// The stage information of a wave. A wave whose units stay where they stand only starts the information's move and goes
// on to the enemies' entry at once; any other wave plays the stage movie (phase 2 starts it, phase 3 waits for its end)
// and then waits out the change-phase delay (phase 4).
class BStepSetupStageInfo : public BattlePhasedStep {
public:
    static constexpr BStepID kID = BStepID::SETUP_STAGE_INFO;

    void initialize() override { setPhase(1); }
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}

    // One operation per phase, 1 to 4; the update of either kind runs the one of the current phase.
    virtual void updateWithStartInit(float dt);
    virtual void updateWithStartRunning(float dt);
    virtual void updateWithRunning(float dt);
    virtual void updateWithFinish(float dt);

private:
    void updatePhase(float dt);
};
