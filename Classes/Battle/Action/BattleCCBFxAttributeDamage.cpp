/*
 * Picks layout and sound from the executor's attack attribute before the base set-up runs, and
 * restarts the layout's particles before each base play.
 */
#include "Battle/Action/BattleCCBFxAttributeDamage.h"

#include "Battle/BattleCharacter.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cstdio>

void BattleCCBFxAttributeDamage::setup(engine::Dictionary* data)
{
    BattleCharacter* executor =
        getCharacterByNumber(static_cast<unsigned int>(std::max(0, characterNumberOf(data, "executor_number"))));
    // Without an executor, or with a result below 1, attribute 1 is used. Attribute 3 in grade 2
    // gives "Fx_damage3_2.ccbi".
    const int attribute = std::max(
        1,
        executor != nullptr ? executor->getAttackAttributeTypePriorityToCommandId(characterNumberOf(data, "id")) : 1);
    char path[128];
    std::snprintf(path, sizeof(path), "ccbi/effects/damage/Fx_damage%d_%d.ccbi", attribute, hitGradeOf(executor));
    _filepath = path;
    _mappingNoSE = getMappingNoSEByAttackAttribute(attribute);
    BattleCCBEffectCharacter::setup(data);
}

void BattleCCBFxAttributeDamage::play(engine::Node* node)
{
    if (_ccbLayer) {
        // Only direct children of the layer are looked at; deeper particle systems are not
        // restarted here.
        for (engine::Node* child : _ccbLayer->getChildren()) {
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
                particles->resetSystem();
            }
        }
    }
    BattleCCBEffectCharacter::play(node);
}
