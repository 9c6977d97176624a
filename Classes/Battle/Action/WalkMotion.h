#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The walk cycle, looping. Movement comes, when wanted, from the settings' "CCAction".
class WalkMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
