#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling pose of a poisoned character, from "damage.json".
class StatusPoisonMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
