#pragma once

#include "Battle/Action/BattleIconMotion.h"

// The looping idling of a character's face, from "icon.json".
class IdlingIconMotion : public BattleIconMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
