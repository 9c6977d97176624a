#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The upward attack. Movement comes, when wanted, from the settings' "CCAction".
class AttackUpperMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
