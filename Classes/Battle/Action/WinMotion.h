#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The victory pose, once. Movement comes, when wanted, from the settings' "CCAction".
class WinMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
