#pragma once

#include "Battle/Action/IdlingMotion.h"

// The idling of a character's icon on the AT gauge: "at-jump" into the looping "at-idling", both
// read from "base.json" whatever the settings name.
class IdlingATMotion : public IdlingMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // As the idling play, its walk and skeleton action replacing the running ones of its tag.
    void play(engine::Node* node) override;
};
