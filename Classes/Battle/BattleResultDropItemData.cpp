/*
 * Keeps one drop as two parallel arrays, where index i of the target numbers belongs to index i of
 * the drop counts. The setters copy contents into arrays the object owns, so the array pointers
 * stay the same for its lifetime. The queries read each entry as an integer, with 0 as the
 * fallback. init must have succeeded first, because the other methods use both arrays without
 * testing them.
 */
#include "Battle/BattleResultDropItemData.h"

#include "Core/Json/DataConverter.h"
#include "engine/base/Array.h"

#include <algorithm>
#include <climits>

namespace {

void replaceContents(engine::Array* array, const engine::Array* from)
{
    // An array given back to itself keeps its contents (clearing first would empty it).
    if (from == array) {
        return;
    }
    array->removeAllObjects();
    if (from) {
        array->addObjectsFromArray(from);
    }
}

} // namespace

BattleResultDropItemData::~BattleResultDropItemData() = default;

bool BattleResultDropItemData::init()
{
    _targetNumbers = engine::Array::create();
    _dropCounts = engine::Array::create();
    return _targetNumbers && _dropCounts;
}

void BattleResultDropItemData::setTargetNumber(const engine::Array* numbers)
{
    replaceContents(_targetNumbers.get(), numbers);
}

void BattleResultDropItemData::setDropCount(const engine::Array* counts)
{
    replaceContents(_dropCounts.get(), counts);
}

int BattleResultDropItemData::getAllDropCount() const
{
    // Summed wide so that counts near the int limit saturate instead of overflowing.
    long long total = 0;
    // Counts of 2, 3 and an entry that is no number give 2 + 3 + 0 = 5.
    for (engine::Ref* count : *_dropCounts) {
        total += DataConverter::toInt(count, 0);
    }
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

int BattleResultDropItemData::dropCountTotalWithTargetNumber(int number) const
{
    std::size_t index = 0;
    // The index runs along with the targets to find the matching count: targets 4, 7 with counts
    // 2, 5 give 5 for number 7, found at index 1.
    for (engine::Ref* target : *_targetNumbers) {
        if (DataConverter::toInt(target, 0) == number) {
            return DataConverter::toInt(_dropCounts->getObjectAtIndex(index), 0);
        }
        ++index;
    }
    return 0;
}

std::string BattleResultDropItemData::description() const
{
    std::string text = "BattleResultDropItemData :: description {\n";
    text += "  type = " + std::to_string(_type) + "\n";
    text += "  dropper = " + std::to_string(_dropperNumber) + "\n";
    for (std::size_t i = 0; i < _targetNumbers->count(); ++i) {
        text += "  target[" + std::to_string(i) +
                "] = " + std::to_string(DataConverter::toInt(_targetNumbers->getObjectAtIndex(i), 0)) +
                ", count = " + std::to_string(DataConverter::toInt(_dropCounts->getObjectAtIndex(i), 0)) + "\n";
    }
    return text + "}\n";
}
