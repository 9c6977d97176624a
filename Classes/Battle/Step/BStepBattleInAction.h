#pragma once

#include "Battle/Step/BattleStep.h"

// One queued action: the data resolves the action at the head of the queue (targets, results, effects) and the action
// director plays it with AT progress stopped; the director reserves the finish of the action (or of a forced action)
// when it has been played. When there is nothing to play the action is finished at once.
class BStepBattleInAction : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_IN_ACTION;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
