#pragma once

#include "Battle/Step/BattleStep.h"

// The clear-time record check, which reserves the clear direction when it is done.
class BStepClearTime : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::CLEAR_TIME;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
