#pragma once

#include "Battle/Step/BattleStep.h"

// The drops of an action are collected and counted into the stage's totals. Then the turn ends: by force when the end
// monitor reached a limit, at the battle end when the battle is decided (once the enemy's death has played), with a
// unit change when a unit must be replaced, or, for an ordinary turn, with the quick save (never in the tutorial) and
// back to the AT progress.
class BStepBattleDropCollect : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_DROP_COLLECT;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
