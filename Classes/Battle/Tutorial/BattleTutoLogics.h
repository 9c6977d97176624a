#pragma once

#include "Battle/BattleLogics.h"

// The battle rules of the tutorial battle: the normal rules with fixed enemy targets in the first
// and third waves and damage that cannot kill in the third wave, so that the script's explanations
// always find the party they expect.
class BattleTutoLogics : public BattleLogics {
public:
    ENGINE_CREATE_FUNC(BattleTutoLogics)

    // The wave indices the rules change.
    static constexpr int kFixedTargetWave = 0;
    static constexpr int kNoKillWave = 2;
    // The unit every enemy attacks in the first wave.
    static constexpr int kFirstWaveTarget = 4;

    // An enemy executor attacks unit 4 in the first wave and a unit drawn with the platform's
    // generator in the third (units 2 and 3 with 3/10 each, units 1 and 4 with 2/10 each); every
    // other case, and a drawn unit the battle does not have, follows the normal rules.
    engine::Array* targetsForAction(BattleActionData* action, CharacterCommand* command) override;
    // The normal damage; in the third wave it leaves a target of 2 HP or more, and any unit, at
    // least 1 HP (never below 0 damage).
    int calculateDamage(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target,
                        bool critical) override;

    // The unit number the third wave's draw gives for a draw r in [0, 1).
    static int thirdWaveTargetNumber(double r);
};
