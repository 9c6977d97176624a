#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling pose of a regenerating character, from "damage.json".
class StatusRegeneMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
