#pragma once

#include "Battle/Step/BattleStep.h"

// The start of a forced action (a transformation or a scripted boss action), in one frame: the command effects go and
// the data queues the next forced action; it plays in the action step, or the AT progress goes on when none was set up.
class BStepBattleForceActionInit : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_FORCE_ACTION_INIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
