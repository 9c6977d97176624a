#pragma once

#include "Battle/Action/DashMotion.h"

// The dash of a character's icon on the AT gauge. Movement comes, when wanted, from the settings' "CCAction".
class DashATMotion : public DashMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
