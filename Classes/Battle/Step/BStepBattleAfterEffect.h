#pragma once

#include "Battle/Step/BattleStep.h"

// The stage's after-battle effect, whose layer reserves the end when it has finished.
class BStepBattleAfterEffect : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_AFTER_EFFECT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
