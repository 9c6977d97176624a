#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The rise of a revived character. Movement comes, when wanted, from the settings' "CCAction".
class ResurrectionMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
