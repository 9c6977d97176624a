#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling pose of a paralysed character, from "damage.json".
class StatusParalysisMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
