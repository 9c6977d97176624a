#pragma once

#include "Battle/Action/JumpDownAndFadeInMotion.h"

// The return home by landing there out of nowhere: the executor is placed at its home position at
// once, then lands as JumpDownAndFadeInMotion, whose id it reports from then on.
class BackPositionByJumpDownFadeMotion : public JumpDownAndFadeInMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
