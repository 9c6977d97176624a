#pragma once

#include "Battle/Step/BattleStep.h"

// The end of a forced action: once the stage's running actions have ended, the next enabled forced action starts, or,
// with none left, the forced-action configurations are reset and the action ends as an ordinary one.
class BStepBattleForceActionFinish : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_FORCE_ACTION_FINISH;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
