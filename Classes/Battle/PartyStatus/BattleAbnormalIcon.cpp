/*
 * Chooses the picture of an abnormal status by using its id as an index into a fixed table, then
 * has the base class load it.
 */
#include "Battle/PartyStatus/BattleAbnormalIcon.h"

#include "Battle/BattleAbnormalEffect.h"

#include <iterator>

namespace {

// By abnormal id 1 to 6: poison, paralysis, sleep, petrify, regene, silence.
constexpr const char* kFiles[] = {"icon_poison.png",  "icon_paralyze.png", "icon_sleep.png",
                                  "icon_petrify.png", "icon_heal.png",     "icon_lock.png"};

} // namespace

std::string BattleAbnormalIcon::fileOf(int abnormalId)
{
    // Ids start at 1 and the table at 0: id 1 takes entry 0, id 6 takes entry 5, and 0 or 7 gives
    // an empty name, which updateTexture ignores.
    if (abnormalId < 1 || abnormalId > static_cast<int>(std::size(kFiles))) {
        return std::string();
    }
    return kFiles[abnormalId - 1];
}

void BattleAbnormalIcon::setupWithEffect(BattleAbnormalEffect* effect)
{
    // setupOfKind has to run first, because it stores the kind that getEffectType returns.
    if (setupOfKind(effect, CATEGORY_ABNORMAL)) {
        updateTexture(fileOf(getEffectType()));
    }
}
