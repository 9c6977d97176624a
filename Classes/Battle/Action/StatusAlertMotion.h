#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling pose of a low on HP character, from "damage.json".
class StatusAlertMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
