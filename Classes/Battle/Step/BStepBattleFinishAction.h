#pragma once

#include "Battle/Step/BattleStep.h"

// The end of an action, in one frame: AT progress gets back the mode it had before the action, the characters'
// transformation status is brought up to date and every HP bar is refreshed; the recovery drops follow.
class BStepBattleFinishAction : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_FINISH_ACTION;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
