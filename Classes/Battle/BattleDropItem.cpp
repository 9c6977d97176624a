/*
 * Keeps the battle's drops as one flat list in the order they were added, which the total and both
 * look-ups scan in full.
 */
#include "Battle/BattleDropItem.h"

#include <algorithm>
#include <climits>

BattleDropItem::~BattleDropItem() = default;

bool BattleDropItem::init()
{
    _drops.clear();
    return true;
}

void BattleDropItem::addDropData(int type, int count, int dropper, int collector)
{
    // The braces follow the field order of DropData, not the parameter order; all four are ints,
    // so a swap would still compile.
    _drops.push_back({type, dropper, count, collector});
}

int BattleDropItem::getTotalCountWithTypeAndCollectorNumber(int collector, int type) const
{
    long long total = 0;
    for (const DropData& drop : _drops) {
        if (drop.collectorNumber == collector && drop.itemType == type) {
            total += drop.count;
        }
    }
    // Two drops of 2,000,000,000 sum to 4,000,000,000 in the wide total and return as
    // 2,147,483,647 instead of overflowing.
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

std::vector<BattleDropItem::DropData> BattleDropItem::getDropDataByCollectorNumber(int number) const
{
    std::vector<DropData> found;
    std::copy_if(_drops.begin(), _drops.end(), std::back_inserter(found),
                 [number](const DropData& drop) { return drop.collectorNumber == number; });
    return found;
}

std::vector<BattleDropItem::DropData> BattleDropItem::getDropDataByDropperNumber(int number) const
{
    // Holds copies, so a later clear() or added drop leaves the caller's result unchanged.
    std::vector<DropData> found;
    std::copy_if(_drops.begin(), _drops.end(), std::back_inserter(found),
                 [number](const DropData& drop) { return drop.dropperNumber == number; });
    return found;
}
