#pragma once

#include "Battle/Action/AttackNormalMotion.h"

// The stepping attack. Movement comes, when wanted, from the settings' "CCAction".
class AttackStepMotion : public AttackNormalMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
