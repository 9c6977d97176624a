#pragma once

#include "Battle/Step/BattleStep.h"

// A unit of the bench takes a fallen unit's place. This form keeps the step in place and does nothing in it; the battle
// rules fill it in.
class BStepBattleChangeUnit : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_CHANGE_UNIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
