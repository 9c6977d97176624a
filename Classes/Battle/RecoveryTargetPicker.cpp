/*
 * Healing starts from the executor's own side and, when one target is wanted, sorts the candidates
 * by HP rate before the base picker chooses.
 */
#include "Battle/RecoveryTargetPicker.h"

#include "Battle/BattleLogics.h"

engine::Array* RecoveryTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* /*command*/)
{
    return ownSideOf(executor);
}

engine::Array* RecoveryTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                     BattleCharacter* character)
{
    return BattleTargetPicker::targetsForAlone(command, BattleLogics::sortByHPRate(candidates), character);
}
