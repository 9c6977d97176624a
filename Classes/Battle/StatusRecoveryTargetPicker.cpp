/*
 * Both overrides hand over to shared helpers: the candidates depend on the executor alone, and the
 * single pick also takes the command into account.
 */
#include "Battle/StatusRecoveryTargetPicker.h"

engine::Array* StatusRecoveryTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* /*command*/)
{
    return ownSideOf(executor);
}

engine::Array* StatusRecoveryTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                           BattleCharacter* character)
{
    return pickOneRandomByStatusEffect(command, candidates, character, true);
}
