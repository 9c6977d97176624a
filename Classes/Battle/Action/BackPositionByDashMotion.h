#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The run back home after an attack: the looping "dash" while the character layer runs from where
// it stands to its home position, its skeleton turned to face the way it runs.
class BackPositionByDashMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    // Without a character layer to move the motion has nothing to show and finishes at once.
    void play(engine::Node* node) override;
};
