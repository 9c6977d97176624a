#pragma once

#include "Battle/Action/BackPositionByStepMotion.h"

// The entry of a character into the battle: it becomes visible and jumps to its home position
// ("JumpHeight" 40 points, "ActionDuration" 0.5 seconds) while "idling" plays.
class EnterBattleMotion : public BackPositionByStepMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // The base play, then the jump home.
    void play(engine::Node* node) override;
};
