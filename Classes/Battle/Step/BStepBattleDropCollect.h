#pragma once

#include "Battle/Step/BattleStep.h"

// The drops of an action are collected. This form keeps the step in place and does nothing in it; the battle rules fill
// it in.
class BStepBattleDropCollect : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_DROP_COLLECT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
