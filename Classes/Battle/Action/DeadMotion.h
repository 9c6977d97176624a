#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The fall of a defeated character. Movement comes, when wanted, from the settings' "CCAction".
class DeadMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
