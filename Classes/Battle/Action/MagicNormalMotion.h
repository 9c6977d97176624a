#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The spell cast. Movement comes, when wanted, from the settings' "CCAction".
class MagicNormalMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
