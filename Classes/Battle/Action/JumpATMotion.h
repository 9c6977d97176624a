#pragma once

#include "Battle/Action/JumpMotion.h"

// The jump of a character's icon on the AT gauge. Movement comes, when wanted, from the settings' "CCAction".
class JumpATMotion : public JumpMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
