#pragma once

#include "Battle/Step/BattleStep.h"

// The wait limit ended the battle: on to the forced end.
class BStepBattleEndByWait : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_END_BY_WAIT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
