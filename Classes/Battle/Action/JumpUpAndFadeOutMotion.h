#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// A take-off that vanishes: "jump-first" while the skeleton fades out in "ActionDuration" (0.2
// seconds). The character does not move by itself.
class JumpUpAndFadeOutMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
