/*
 * Changes only the candidate pool, to the executor's own side; the inherited choice runs on it.
 */
#include "Battle/ToPartyTargetPicker.h"

engine::Array* ToPartyTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* /*command*/)
{
    return ownSideOf(executor);
}
