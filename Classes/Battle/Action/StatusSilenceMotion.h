#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling pose of a silenced character, from "damage.json".
class StatusSilenceMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
