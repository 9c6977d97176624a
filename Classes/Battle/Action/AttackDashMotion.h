#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// An attack on the run: the executor moves by the approach toward the target in one second. The
// only motion toward a target that keeps an "ActionName" of its settings.
class AttackDashMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
