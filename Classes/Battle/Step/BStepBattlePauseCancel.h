#pragma once

#include "Battle/Step/BattleStep.h"

// The end of a pause: the end monitor and the play-time watch go on and the interrupted step continues where it was.
class BStepBattlePauseCancel : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_PAUSE_CANCEL;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
