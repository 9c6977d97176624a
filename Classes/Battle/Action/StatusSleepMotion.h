#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling pose of a sleeping character, from "damage.json".
class StatusSleepMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
