#pragma once

#include "Battle/Step/BattlePhasedStep.h"

// The PvP stage movie, with both sides walking in over three seconds. Phase 0 waits for the entry and the movie to end
// and records that both sides stand on the stage; phase 1 waits half a second more before the talk.
class BStepPvpStageInfo : public BattlePhasedStep {
public:
    static constexpr BStepID kID = BStepID::PVP_STAGE_INFO;

    void initialize() override { setPhase(0); }
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
