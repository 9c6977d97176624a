#pragma once

#include "Battle/Step/BattleStep.h"

// A unit change in the turn loop: the data swaps the units as the formation places them and writes the quick save
// (never in the tutorial), the stage and the AT gauge swap their views and the panels are laid out again and enter.
// When every action item has finished and the panels have entered, the units' info displays show again and the AT
// progress goes on.
class BStepBattleChangeUnit : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_CHANGE_UNIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
