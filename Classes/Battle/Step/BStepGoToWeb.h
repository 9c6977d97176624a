#pragma once

#include "Battle/Step/BattleStep.h"

// The hand-over to the web scene, which posts the battle's result.
class BStepGoToWeb : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::GO_TO_WEB;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
