#pragma once

#include "Battle/Action/JumpDownAndFadeInMotion.h"

// A landing that appears beside the target: the executor is placed there at once, then lands as
// JumpDownAndFadeInMotion, whose id it reports from then on.
class JumpDownFadeToTarget : public JumpDownAndFadeInMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
