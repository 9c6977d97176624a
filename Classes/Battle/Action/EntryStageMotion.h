#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The entry of a character onto the stage: it makes the character's skeleton visible as it
// starts playing.
class EntryStageMotion : public BattleCharacterMotion {
public:
    // The executor becomes the action node.
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // Shows the character layer, then the base play.
    void play(engine::Node* node) override;
};
