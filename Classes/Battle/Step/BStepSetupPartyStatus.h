#pragma once

#include "Battle/Step/BattleStep.h"

// The party-wide status effects play on the units they touch; once they have finished (at once when there are none) the
// stage information follows.
class BStepSetupPartyStatus : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::SETUP_PARTY_STATUS;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
