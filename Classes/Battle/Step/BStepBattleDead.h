#pragma once

#include "Battle/Step/BattleStep.h"

// The deaths of an action: the dead characters play their death motions and the panels of units that left drop out;
// when the drop animations and the drop-out have ended the drops are collected.
class BStepBattleDead : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_DEAD;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
