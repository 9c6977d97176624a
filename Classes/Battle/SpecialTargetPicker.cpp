/*
 * Chooses the target of a single-target command by the type of the acting character: a unit goes
 * through the base picker's own rule, every other type through a random pick that a subclass can
 * replace.
 */
#include "Battle/SpecialTargetPicker.h"

#include "Battle/BattleCharacter.h"

engine::Array* SpecialTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                    BattleCharacter* character)
{
    if (getActionCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
        return BattleTargetPicker::targetsForAlone(command, candidates, character);
    }
    return targetsForAloneEnemies(command, candidates, character);
}

engine::Array* SpecialTargetPicker::targetsForAloneEnemies(CharacterCommand* /*command*/, engine::Array* candidates,
                                                           BattleCharacter* character)
{
    return pickOneRandom(candidates, character);
}
