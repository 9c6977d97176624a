#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// A jump to 120 points above a point 200 points short of the target, where the character stays
// in the air: "jump-first" into "jump-fly", and the motion's movement ends after a wait of
// "Duration" seconds.
class JumpToTargetAndWaitMotion : public BattleCharacterMotion {
public:
    // "ActionDuration" (0.5 seconds), "JumpHeight" (120 points) and "Duration" (the wait, 0).
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    void play(engine::Node* node) override;
};
