#pragma once

#include "Battle/Step/BattleStep.h"

// The battle screen is taken down: the motion resources are cleaned and the battle layer's sub-layers removed.
class BStepEnd : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::END;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
