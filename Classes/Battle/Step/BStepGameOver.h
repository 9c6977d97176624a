#pragma once

#include "Battle/Step/BattleStep.h"

// The battle is lost: the result is written and the game-over layer shows with the lose jingle.
class BStepGameOver : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::GAME_OVER;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
