#pragma once

#include "Battle/Step/BattleStep.h"

// The enemies of the wave walk onto the stage to the sound of footsteps. When every action item has finished and the
// stage information has stopped playing, the stage records (once) that the enemies stand there and the talk before the
// wave follows.
class BStepEnterStageEnemies : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::ENTER_STAGE_ENEMIES;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
