#pragma once

#include "Battle/Step/BattleStep.h"

// The recovery drops of an action heal their collectors and leave the stage (not counted into the stage's totals). Then
// a character waiting to transform gets its forcing command, played as a forced action when that enables one; otherwise
// the talk after the wave follows when every enemy of the wave is lost, else the deaths.
class BStepBattleRecoverDropCollect : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_RECOVER_DROP_COLLECT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
