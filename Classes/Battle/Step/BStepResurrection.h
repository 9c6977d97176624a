#pragma once

#include "Battle/Step/BattleStep.h"

// The party rises again after a continue; once the screen has settled the wave starts again.
class BStepResurrection : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::RESURRECTION;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
