/*
 * Narrows a single-target dispel to one candidate by handing the choice to the shared random
 * status-effect pick.
 */
#include "Battle/DeBuffTargetPicker.h"

engine::Array* DeBuffTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                   BattleCharacter* character)
{
    return pickOneRandomByStatusEffect(command, candidates, character, true);
}
