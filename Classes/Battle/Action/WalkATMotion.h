#pragma once

#include "Battle/Action/WalkMotion.h"

// The walk of a character's icon on the AT gauge. Movement comes, when wanted, from the settings' "CCAction".
class WalkATMotion : public WalkMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
