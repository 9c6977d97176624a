#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The fast attack swing. Movement comes, when wanted, from the settings' "CCAction".
class AttackFastMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
