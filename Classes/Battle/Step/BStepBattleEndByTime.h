#pragma once

#include "Battle/Step/BattleStep.h"

// The time limit ended the battle: on to the forced end.
class BStepBattleEndByTime : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_END_BY_TIME;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
