/*
 * Collects what one command did to one target and sums it up for display. Damage is kept as a list
 * of single entries tagged with type and side, and totals are worked out on each request. Status
 * effects are kept by kind id, with added and removed ones in separate maps, so one id can be in
 * both.
 */
#include "Battle/BattleActionResultData.h"

#include <algorithm>
#include <climits>

namespace {

template <typename Effect> void storeByKindId(std::map<int, engine::RefPtr<Effect>>& map, Effect* effect)
{
    if (!effect || !effect->getType()) {
        return;
    }
    map[effect->getType()->getID()] = effect;
}

} // namespace

BattleActionResultData::~BattleActionResultData() = default;

bool BattleActionResultData::init()
{
    return true;
}

void BattleActionResultData::addBuffEffect(BattleBuffEffect* effect)
{
    storeByKindId(_addedBuffs, effect);
}

void BattleActionResultData::addRemovalBuffEffect(BattleBuffEffect* effect)
{
    storeByKindId(_removedBuffs, effect);
}

void BattleActionResultData::addAbnormalEffect(BattleAbnormalEffect* effect)
{
    storeByKindId(_addedAbnormals, effect);
}

void BattleActionResultData::addRemovalAbnormalEffect(BattleAbnormalEffect* effect)
{
    storeByKindId(_removedAbnormals, effect);
}

void BattleActionResultData::addDamageToTarget(int value, int type, const DamageCut& cut)
{
    // The entry's order is type, value, side, while the parameters come as value, type; both are
    // ints, so a swap would compile unnoticed.
    addDamage({type, value, TARGET_TYPE_TARGET, cut});
}

void BattleActionResultData::addDamageToTarget(int value, int type)
{
    addDamageToTarget(value, type, DamageCut{});
}

void BattleActionResultData::addDamageToExecutor(int value, int type)
{
    addDamage({type, value, TARGET_TYPE_EXECUTOR, DamageCut{}});
}

int BattleActionResultData::getTotalDamageValueByType(int type, int targetType) const
{
    bool matched = false;
    // Summed wide: several hits near the int limit saturate instead of overflowing.
    long long total = 0;
    for (const DamageData& damage : _damages) {
        if (damage.type == type && damage.targetType == targetType) {
            matched = true;
            total += damage.value;
        }
    }
    if (!matched) {
        return -1;
    }
    // Two hits of 2,000,000,000 sum to 4,000,000,000 and come back as 2,147,483,647.
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

BattleActionResultData::DamageData BattleActionResultData::createTotalDamageDataByType(int targetType) const
{
    // Only the lookup uses the normalised side; the returned entry carries the caller's targetType
    // unchanged.
    int side = targetType == TARGET_TYPE_TARGET ? TARGET_TYPE_TARGET : TARGET_TYPE_EXECUTOR;
    for (int type : {TYPE_DAMAGE, TYPE_RECOVERY, TYPE_DAMAGE_MP, TYPE_RECOVERY_MP}) {
        int total = getTotalDamageValueByType(type, side);
        // The first type present wins: damage 120 with recovery 30 gives type 1, value 120, and
        // the recovery is left out.
        if (total != -1) {
            return {type, total, targetType, DamageCut{}};
        }
    }
    return {0, 0, targetType, DamageCut{}};
}
