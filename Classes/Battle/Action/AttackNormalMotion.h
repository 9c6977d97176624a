#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The first normal attack swing. Movement comes, when wanted, from the settings' "CCAction".
class AttackNormalMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
