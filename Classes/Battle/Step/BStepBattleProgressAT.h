#pragma once

#include "Battle/Step/BattleStep.h"

// The AT progress of the turn loop, every frame: the gauges and the stage move on (unless AT progress is stopped), the
// frame's AT time fills every character's gauge, a character whose turn came is queued and the action step reserved,
// and the end monitor counts its limits, reserving an end step (and raising the force-battle-end flag) when one is
// reached.
class BStepBattleProgressAT : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_PROGRESS_AT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
