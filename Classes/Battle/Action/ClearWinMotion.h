#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The victory pose at the clear of a stage: "win" once, then "win-loop" with the loop flag. It
// finishes when its action name ("win-loop" unless the settings name another) ends or completes
// its first pass.
class ClearWinMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // Runs no action-node sequence and no skeleton action.
    void play(engine::Node* node) override;
    // Always the win-loop id, whatever the set-up made of it.
    MotionID getID() const override;
};
