/*
 * Picks a single target in falling order of preference: the given character, then one without any
 * buff or abnormal effect, then one without the command's effects, then any candidate.
 */
#include "Battle/ToOpponentTargetPicker.h"

#include "Battle/TargetRestrictor.h"
#include "engine/base/Array.h"

engine::Array* ToOpponentTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* /*command*/)
{
    return opponentsOf(executor);
}

engine::Array* ToOpponentTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                       BattleCharacter* character)
{
    if (character != nullptr) {
        return listOf(character);
    }
    const TargetRestrictor restrictor;
    if (command != nullptr && command->isAdditionalEffect()) {
        engine::Array* untouched = restrictor.byNonEffect(candidates);
        // An empty list falls through to the weaker filter below instead of ending the pick
        // without a target.
        if (untouched->count() > 0) {
            return choiceByCharacterType(untouched);
        }
    }
    engine::Array* without = restrictor.byStatusEffect(candidates, effectsOf(command), false);
    // With 3 candidates that all carry the effects the filter leaves 0, so the draw is made from
    // all 3 again.
    return choiceByCharacterType(without->count() > 0 ? without : candidates);
}

engine::Array* ToOpponentTargetPicker::choiceByCharacterType(engine::Array* candidates)
{
    if (getActionCharacterType() == 0) {
        return engine::Array::create();
    }
    return listOf(randomChoiceCharacter(candidates));
}
