#pragma once

#include "Battle/Action/BattleDirections.h"

class BattleCharacter;

// The single direction that shows a character's poison damage after its action, or its
// regeneration before it.
class BattleDirectionsAbnormalDamage : public BattleDirections {
public:
    ENGINE_CREATE_FUNC(BattleDirectionsAbnormalDamage)

    bool init() override;

    // One batch of one direction on the character itself; nothing for a null character.
    void createDirections(BattleCharacter* character, int abnormalId, int damage);
};
