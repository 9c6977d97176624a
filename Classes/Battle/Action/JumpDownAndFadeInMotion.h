#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// A landing that appears: "jump-last" while the skeleton, invisible at once, fades in over
// "ActionDuration" (0.2 seconds). The character does not move by itself.
class JumpDownAndFadeInMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
