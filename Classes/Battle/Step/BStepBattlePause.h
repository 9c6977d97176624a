#pragma once

#include "Battle/Step/BattleStep.h"

// The pause: the end monitor and the play-time watch stop and the pause menu shows.
class BStepBattlePause : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_PAUSE;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
