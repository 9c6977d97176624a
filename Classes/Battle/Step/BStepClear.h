#pragma once

#include "Battle/Step/BattleStep.h"

// The battle is won: the play time stops and the result is written before the clear-time check.
class BStepClear : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::CLEAR;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
