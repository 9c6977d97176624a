#pragma once

#include "Battle/Step/BattleStep.h"

// The talk after the wave's last enemy fell; when it has ended its layer goes and the deaths play.
class BStepEndTalk : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::END_TALK;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
