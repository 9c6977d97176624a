#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The combo attack. Movement comes, when wanted, from the settings' "CCAction".
class AttackComboMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
