/*
 * Narrows lists of battle characters by running one shared helper with a different test for each
 * filter. The helper walks the input once and copies the passing characters into a new array, so
 * the input stays unchanged. The filters keep no state between calls, so one filter's result can
 * be fed to another.
 */
#include "Battle/TargetRestrictor.h"

#include "Battle/BattleCharacter.h"
#include "engine/base/Array.h"

namespace {

template <typename Keep> engine::Array* charactersWhere(engine::Array* characters, Keep keep)
{
    engine::Array* kept = engine::Array::create();
    if (characters == nullptr) {
        return kept;
    }
    for (engine::Ref* object : *characters) {
        // The cast gives null for a null entry or an object of another type, so the test is run
        // only on real characters.
        auto* character = dynamic_cast<BattleCharacter*>(object);
        if (character != nullptr && keep(character)) {
            kept->addObject(character);
        }
    }
    return kept;
}

} // namespace

engine::Array* TargetRestrictor::byEnabled(engine::Array* characters) const
{
    return charactersWhere(characters, [](BattleCharacter* character) { return character->isTargetEnable(); });
}

engine::Array* TargetRestrictor::byStatusEffect(engine::Array* characters,
                                                const std::vector<CharacterCommand::Effect>& effects,
                                                bool carrying) const
{
    // If A carries one of the effects and B none, a false flag keeps B and a true flag keeps A.
    return charactersWhere(
        characters, [&](BattleCharacter* character) { return character->isAddedStatusEffects(effects) == carrying; });
}

engine::Array* TargetRestrictor::byNonEffect(engine::Array* characters) const
{
    return charactersWhere(characters, [](BattleCharacter* character) {
        return !character->isAddedBuffEffect() && !character->isAddedAbnormalEffect();
    });
}
