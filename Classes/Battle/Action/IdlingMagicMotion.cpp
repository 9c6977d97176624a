/*
 * Adds a chant effect, picked by the executor's attack attribute, to the shared idling loop. A
 * change of attribute after setup does not reach play, which uses the stored value.
 */
#include "Battle/Action/IdlingMagicMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

namespace {

// Indexed by attribute; 0 and 1 share the first file, and 6 gives "chant06.ccbi".
constexpr std::array<const char*, 7> kEffectFiles = {"chant01.ccbi", "chant01.ccbi", "chant02.ccbi", "chant03.ccbi",
                                                     "chant04.ccbi", "chant05.ccbi", "chant06.ccbi"};

} // namespace

void IdlingMagicMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kIdlingMagic, "attack.json", executor, target, settings);
    _attackAttribute = attackAttributeOf(executor);
}

void IdlingMagicMotion::play(engine::Node* node)
{
    IdlingMotion::play(node);
    addAttributeEffect(node, _attackAttribute);
}

std::string IdlingMagicMotion::getEffectPathByAttribute(int attribute) const
{
    return magicEffectPath(kEffectFiles, attribute);
}
