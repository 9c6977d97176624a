#pragma once

#include "Battle/Step/BattleStep.h"

// A limit ended the battle: the running wave's end result (in PvP the PvP judgement) decides
// between the draw, the game over and the clear.
class BStepBattleForceEnd : public BattleStep {
public:
    static constexpr BStepID kID = BStepID::BATTLE_FORCE_END;

    void initialize() override {}
    void updateFirst(float dt) override;
    void updateRunning(float dt) override;
    void terminate() override {}
};
