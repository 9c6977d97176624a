/*
 * Picking runs in two stages: the command's first effect decides the side, then the acting
 * character's type decides how single targets are chosen. Both single-target routes take the
 * number of picks from the command's execution count.
 */
#include "Battle/StatusTargetPicker.h"

#include "Battle/BattleCharacter.h"
#include "Battle/StatusEffect.h"
#include "engine/base/Array.h"

engine::Array* StatusTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* command)
{
    CharacterCommand::Effect first;
    // Only effect 0 counts, even when regene comes later in the command. The order of the tests
    // matters: the status is read only after getEffect has succeeded, and a null command falls to
    // the opponents.
    const bool regene =
        command != nullptr && command->getEffect(first, 0) && first.status == StatusEffect::Abnormal::CODE_REGENE;
    return regene ? ownSideOf(executor) : opponentsOf(executor);
}

engine::Array* StatusTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                   BattleCharacter* character)
{
    if (getActionCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
        return targetsForAloneUnits(command, candidates, character);
    }
    return targetsForAloneEnemies(command, candidates, character);
}

engine::Array* StatusTargetPicker::targetsForAloneUnits(CharacterCommand* command, engine::Array* candidates,
                                                        BattleCharacter* character)
{
    // A null command gives 0, so a tapped character then yields an empty list.
    const int count = command != nullptr ? command->getExeCount() : 0;
    engine::Array* targets = engine::Array::create();
    if (character != nullptr) {
        // With an execution count of 3 the list holds the same character three times.
        for (int i = 0; i < count; ++i) {
            targets->addObject(character);
        }
        return targets;
    }
    // With a maximum of 100, 51 HP goes to healthy (102 > 100) and 50 to rest (100 is not above
    // 100). The doubling is done in long long, so large HP cannot overflow.
    engine::Array* healthy = engine::Array::create();
    engine::Array* rest = engine::Array::create();
    if (candidates != nullptr) {
        for (engine::Ref* object : *candidates) {
            auto* candidate = dynamic_cast<BattleCharacter*>(object);
            if (candidate == nullptr) {
                continue;
            }
            // Above half of the maximum, compared without dividing by it.
            const bool aboveHalf =
                candidate->getHP() > 0 && 2LL * candidate->getHP() > static_cast<long long>(candidate->getHPMax());
            (aboveHalf ? healthy : rest)->addObject(candidate);
        }
    }
    // No tapped character is passed, since that case has already returned above.
    return pickRandomWithTapped(healthy->count() > 0 ? healthy : rest, nullptr, count);
}

engine::Array* StatusTargetPicker::targetsForAloneEnemies(CharacterCommand* command, engine::Array* candidates,
                                                          BattleCharacter* character)
{
    return pickRandomWithTapped(candidates, character, command != nullptr ? command->getExeCount() : 0);
}
