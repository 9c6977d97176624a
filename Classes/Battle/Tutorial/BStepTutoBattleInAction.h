#pragma once

#include "Battle/Step/BStepBattleInAction.h"

// An action of the tutorial: the scripted unit's action ends the explanation that announced it.
class BStepTutoBattleInAction : public BStepBattleInAction {
public:
    // At the tutorial steps whose explanation ends when the scripted unit acts, the explanation
    // ends; then the action starts as normal.
    void updateFirst(float dt) override;
};
