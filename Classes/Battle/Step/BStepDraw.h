#pragma once

#include "Battle/Step/BattleStep.h"

// A limit ended the battle in a draw: the result is written, then the after-battle effect or the end.
class BStepDraw : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::DRAW;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
