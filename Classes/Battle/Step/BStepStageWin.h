#pragma once

#include "Battle/Step/BattleStep.h"

// A wave that is not the last has been won: its direction plays, then the next wave comes.
class BStepStageWin : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::STAGE_WIN;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
