#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// A charge through the target: the executor runs to 100 points past it in "ActionDuration"
// (0.2 seconds) while its skeleton fades out, then fades back in over 0.1 seconds; "attack3".
class ChargeThroughMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
