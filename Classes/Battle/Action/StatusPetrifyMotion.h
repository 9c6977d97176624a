#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling pose of a petrified character, from "damage.json".
class StatusPetrifyMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
