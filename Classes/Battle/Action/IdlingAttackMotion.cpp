/*
 * Adds a charge effect, picked by the executor's attack attribute, to the shared idling loop. The
 * attribute is read once in setup and kept for play.
 */
#include "Battle/Action/IdlingAttackMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

namespace {

// Indexed by attribute; 0 and 1 share a file, so attribute 2 gives "charge12.ccbi".
constexpr std::array<const char*, 7> kEffectFiles = {"charge11.ccbi", "charge11.ccbi", "charge12.ccbi", "charge13.ccbi",
                                                     "charge14.ccbi", "charge15.ccbi", "charge16.ccbi"};

} // namespace

void IdlingAttackMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kIdlingAttack, "attack.json", executor, target, settings);
    _attackAttribute = attackAttributeOf(executor);
}

void IdlingAttackMotion::play(engine::Node* node)
{
    IdlingMotion::play(node);
    // An attribute of -1, from an executor without a character, shows nothing.
    addAttributeEffect(node, _attackAttribute);
}

std::string IdlingAttackMotion::getEffectPathByAttribute(int attribute) const
{
    return magicEffectPath(kEffectFiles, attribute);
}
