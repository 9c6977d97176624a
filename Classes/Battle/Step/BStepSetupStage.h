#pragma once

#include "Battle/Step/BattleStep.h"

// A wave's set-up, in one frame: the battle is marked in progress, the AT manager, the data and the end monitor are set
// up for the wave, the play-time watch runs, the saved speed and auto-battle mode apply, the layers are prepared for
// the wave's enemies and unused resource caches are dropped. A PvP battle goes on to its unit status, a later wave
// (whose units already stand on the stage) to the stage information, a first wave to the units' entry.
class BStepSetupStage : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::SETUP_STAGE;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
