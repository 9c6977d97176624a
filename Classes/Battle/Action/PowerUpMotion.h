#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The looping power-up pose of a character whose strength changes. It always lasts half a
// second: the set-up writes that "Duration" into the given settings, which the motion's task reads.
class PowerUpMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
