#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The run home from outside the stage: the character layer is put just beyond its side's edge
// (units left, enemies right) at its home height and runs home in "ActionDuration" (0.5 seconds)
// while the looping "dash" plays.
class BackPositionFromOutOfStageMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    void play(engine::Node* node) override;

    float getDuration() const { return _duration; }

private:
    float _duration = 0.0f;
};
