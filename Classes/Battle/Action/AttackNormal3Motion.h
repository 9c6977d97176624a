#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The third normal attack swing. Movement comes, when wanted, from the settings' "CCAction".
class AttackNormal3Motion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
