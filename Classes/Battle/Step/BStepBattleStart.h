#pragma once

#include "Battle/Step/BattleStep.h"

// The start of the wave's fighting, in one frame: the AT gauge, the stage and the party status panels are set up for
// the wave. A wave whose battle is already decided (resumed after its last enemy fell, say) goes to the battle end
// without starting the end monitor; any other starts the monitor and the AT progress.
class BStepBattleStart : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_START;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
