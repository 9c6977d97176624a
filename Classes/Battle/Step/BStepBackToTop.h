#pragma once

#include "Battle/Step/BattleStep.h"

// Back to the title: all sound stops and the title scene replaces the battle.
class BStepBackToTop : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BACK_TO_TOP;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
