#pragma once

#include "Battle/Step/BStepBattleEnd.h"

// The end judgement of the tutorial: the boss rises again where the normal battle would be cleared.
class BStepTutoBattleEnd : public BStepBattleEnd {
public:
    // At tutorial step 55 a lost last wave revives the boss and goes on to the resurrection, once
    // no enemy plays its death; otherwise the normal end judgement.
    void updateRunning(float dt) override;
};
