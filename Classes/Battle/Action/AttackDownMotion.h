#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// A drop onto the target from above: the executor moves beside the target in 0.3 seconds while
// "attack-fly1" plays.
class AttackDownMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
