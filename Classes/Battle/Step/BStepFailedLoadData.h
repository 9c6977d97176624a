#pragma once

#include "Battle/Step/BattleStep.h"

// The battle's data could not be read: the failed-load dialog shows.
class BStepFailedLoadData : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::FAILED_LOAD_DATA;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
