#pragma once

#include "Battle/Step/BattleStep.h"

// The clear direction with the win jingle; after a run-out time limit the music is left alone.
class BStepClearDirection : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::CLEAR_DIRECTION;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
