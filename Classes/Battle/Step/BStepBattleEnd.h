#pragma once

#include "Battle/Step/BattleStep.h"

// The turn's end judgement: the clear of the last wave, the continue offer or game over when the
// party has fallen, else the wave win.
class BStepBattleEnd : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_END;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
