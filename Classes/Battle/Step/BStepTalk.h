#pragma once

#include "Battle/Step/BattleStep.h"

// The talk before the wave; when it has ended its layer goes and the wave starts.
class BStepTalk : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::TALK;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
