#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// One jump in place. Movement comes, when wanted, from the settings' "CCAction".
class JumpMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
