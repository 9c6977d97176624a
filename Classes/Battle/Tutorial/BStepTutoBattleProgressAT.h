#pragma once

#include "Battle/Step/BStepBattleProgressAT.h"

// The AT progress of the tutorial: it stops the battle where the script explains, and chooses the
// scripted commands for the player.
class BStepTutoBattleProgressAT : public BStepBattleProgressAT {
public:
    // At its fixed tutorial steps (step 18 once enemy 13 waits more than 200, step 52 once enemy 11
    // has 1 HP left) the battle pauses and the explanation ends; then the scripted command of the
    // step is chosen and, unless the battle paused, the AT goes on as normal.
    void updateFirst(float dt) override;
};
