#pragma once

#include "Battle/Step/BattleStep.h"

// The first unit change of a wave: the data, the stage and the AT gauge swap the units as the formation places them,
// and the party status panels are laid out again and enter. When every action item has finished and the panels have
// entered, the party status effects follow.
class BStepFirstChangeUnit : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::FIRST_CHANGE_UNIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
