#pragma once

#include "Battle/Step/BStepBattlePauseCancel.h"

// The end of a tutorial pause: as the normal one.
class BStepTutoBattlePauseCancel : public BStepBattlePauseCancel {
public:
    void updateRunning(float dt) override;
};
