/*
 * Offers the executor's own side as candidates, whatever the command.
 */
#include "Battle/BuffRecoveryTargetPicker.h"

engine::Array* BuffRecoveryTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* /*command*/)
{
    return ownSideOf(executor);
}
