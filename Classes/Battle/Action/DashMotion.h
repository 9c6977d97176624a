#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The dash cycle, looping. Movement comes, when wanted, from the settings' "CCAction".
class DashMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
