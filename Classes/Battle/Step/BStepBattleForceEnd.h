#pragma once

#include "Battle/Step/BattleStep.h"

// The battle is ended by force. This form keeps the step in place and does nothing in it; the battle rules fill it in.
class BStepBattleForceEnd : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_FORCE_END;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
