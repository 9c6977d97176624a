/*
 * Picks the targets of an attack by who is acting. A unit's attack goes to the base picker, while
 * any other actor draws its targets at random by weight. Both of those draws end in weightedPicks,
 * which builds one table of weights and draws from it once per hit.
 */
#include "Battle/AttackTargetPicker.h"

#include "Battle/BattleCharacter.h"
#include "engine/base/Array.h"

engine::Array* AttackTargetPicker::targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                                   BattleCharacter* character)
{
    if (getActionCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
        return BattleTargetPicker::targetsForAlone(command, candidates, character);
    }
    return targetsForAloneEnemies(command, candidates);
}

engine::Array* AttackTargetPicker::targetsForMulti(CharacterCommand* command, engine::Array* candidates,
                                                   BattleCharacter* character)
{
    if (getActionCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
        return BattleTargetPicker::targetsForMulti(command, candidates, character);
    }
    return targetsForMultiEnemies(command, candidates);
}

engine::Array* AttackTargetPicker::targetsForAloneEnemies(CharacterCommand* /*command*/, engine::Array* candidates)
{
    return weightedPicks(candidates, 1);
}

engine::Array* AttackTargetPicker::targetsForMultiEnemies(CharacterCommand* command, engine::Array* candidates)
{
    // Without a command the count is 0, which gives an empty array, not null.
    return weightedPicks(candidates, command != nullptr ? command->getExeCount() : 0);
}

std::map<int, int> AttackTargetPicker::getRatesForUniform(engine::Array* candidates)
{
    std::map<int, int> rates;
    // An empty list must stop here, or the division below would divide by zero.
    if (candidates == nullptr || candidates->count() == 0) {
        return rates;
    }
    // Integer division: 4 candidates weigh 25 each, 3 weigh 33 each and add up to 99.
    const int weight = 100 / static_cast<int>(candidates->count());
    for (engine::Ref* object : *candidates) {
        if (auto* candidate = dynamic_cast<BattleCharacter*>(object)) {
            rates[static_cast<int>(candidate->getCharacterNumber())] = weight;
        }
    }
    return rates;
}

engine::Array* AttackTargetPicker::weightedPicks(engine::Array* candidates, int count)
{
    const std::map<int, int> rates = getRatesForUniform(candidates);
    engine::Array* targets = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        // The weights stay the same between draws, so one candidate can take several of the hits.
        if (BattleCharacter* picked = randomChoiceCharacter(candidates, rates)) {
            targets->addObject(picked);
        }
    }
    return targets;
}
