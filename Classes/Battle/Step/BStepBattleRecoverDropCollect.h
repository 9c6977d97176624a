#pragma once

#include "Battle/Step/BattleStep.h"

// The recovery drops of an action are applied. This form keeps the step in place and does nothing in it; the battle
// rules fill it in.
class BStepBattleRecoverDropCollect : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_RECOVER_DROP_COLLECT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
