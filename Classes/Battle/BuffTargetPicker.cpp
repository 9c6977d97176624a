/*
 * Picks the side from the sign of the command's first effect value and leaves the choice within it
 * to the base class.
 */
#include "Battle/BuffTargetPicker.h"

engine::Array* BuffTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* command)
{
    CharacterCommand::Effect first;
    // Without a command or a first effect, or with a value of 0, the own side is used.
    const bool lowering = command != nullptr && command->getEffect(first, 0) && first.value < 0;
    return lowering ? opponentsOf(executor) : ownSideOf(executor);
}

engine::Array* BuffTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                 BattleCharacter* character)
{
    return pickOneRandomByStatusEffect(command, candidates, character, false);
}

engine::Array* BuffTargetPicker::targetsForAll(CharacterCommand* command, engine::Array* candidates)
{
    return BattleTargetPicker::targetsForAll(command, candidates);
}
