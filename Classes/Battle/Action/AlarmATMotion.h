#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The alarm of a character's icon on the AT gauge, looping. Movement comes, when wanted, from the settings' "CCAction".
class AlarmATMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
