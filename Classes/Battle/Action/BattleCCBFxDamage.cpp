/*
 * Chooses one damage effect from the executor's attack type, turns it into a layout path and a
 * sound number, and then runs the base set-up. A missing executor, record or configuration leads
 * to the same empty result as the name "None".
 */
#include "Battle/Action/BattleCCBFxDamage.h"

#include "Battle/Action/BattleAttackTypeConfig.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Character.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kNoEffect = "None";

// The configured effect to show: the only one, or a random pick that favours none of them.
std::size_t pickEffectIndex(std::size_t count)
{
    if (count <= 1) {
        return 0;
    }
    const double r = engine::Random::drand48();
    // Three numbers fall to each effect. With 3 effects the spread is 9, and a draw of 0.5 gives 1
    // + 4 = 5, so index 5 % 3 = 2.
    const std::size_t spread = 3 * count;
    const std::size_t index =
        std::min(1 + static_cast<std::size_t>(std::floor(static_cast<double>(spread) * r)), spread);
    return index % count;
}

} // namespace

void BattleCCBFxDamage::setup(engine::Dictionary* data)
{
    BattleCharacter* executor =
        getCharacterByNumber(static_cast<unsigned int>(std::max(0, characterNumberOf(data, "executor_number"))));
    Character* record = executor != nullptr ? executor->getCharacterData() : nullptr;
    BattleAttackTypeConfig* config =
        record != nullptr ? ResourcesManager::sharedManager()->getAttackTypeConfigByType(record->getAttackType())
                          : nullptr;
    std::string name = kNoEffect;
    int sound = -1;
    if (config != nullptr) {
        const std::vector<std::string> names = config->getDamageEffectNames();
        const std::vector<int> sounds = config->getDamageEffectSEMapNumbers();
        const std::size_t index = pickEffectIndex(names.size());
        // An empty list yields index 0, which fails this check and leaves the name at "None".
        if (index < names.size()) {
            name = names[index];
        }
        if (index < sounds.size()) {
            // Names and sounds pair up by index; a shorter sound list lends its first entry to the
            // effects beyond its end.
            sound = sounds[index];
        } else if (!sounds.empty()) {
            sound = sounds.front();
        }
    }
    if (name.empty() || name == kNoEffect) {
        _filepath.clear();
        _mappingNoSE = -1;
    } else {
        char path[256];
        std::snprintf(path, sizeof(path), "ccbi/effects/weapon/Fx_d_%s%d_%d.ccbi", name.c_str(), 0,
                      hitGradeOf(executor));
        _filepath = path;
        _mappingNoSE = sound;
    }
    BattleCCBEffectCharacter::setup(data);
}
