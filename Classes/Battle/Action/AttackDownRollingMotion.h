#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// A rolling drop onto the target: the executor moves beside the target in 0.5 seconds and turns
// once in the first 0.25 seconds (enemies the other way round) while "attack-fly1" plays.
class AttackDownRollingMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
