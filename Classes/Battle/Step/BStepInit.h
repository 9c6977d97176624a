#pragma once

#include "Battle/Step/BattlePhasedStep.h"

// The first step: the battle's data is set up phase by phase while the loading layer shows. This form keeps the step in
// place and does nothing in it; the battle rules fill it in.
class BStepInit : public BattlePhasedStep {
public:
    static constexpr BStepID kID = BStepID::INIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
