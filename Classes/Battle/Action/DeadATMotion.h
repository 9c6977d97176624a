#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The fall of a character's icon on the AT gauge. Movement comes, when wanted, from the settings' "CCAction".
class DeadATMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
