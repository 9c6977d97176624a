/*
 * Turns the server's ranking array into a list of retained entries and hands out the whole list or
 * a part of it as plain pointers. Filling only appends, so a second fill on the same object adds
 * to the first.
 */
#include "ManyBattle/MBUnitRankingData.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXRankingUnitData.h"

#include <algorithm>

MBUnitRankingData::MBUnitRankingData() = default;

MBUnitRankingData::~MBUnitRankingData() = default;

bool MBUnitRankingData::init()
{
    return true;
}

void MBUnitRankingData::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    setupWithRanking(json->getArrayByKey("ranking"));
}

void MBUnitRankingData::setupWithRanking(KWJSON* array)
{
    // The kind is checked first so that an object or a plain value under the key is not walked as
    // if it were a list.
    if (array == nullptr || !array->getJsonData() || array->getJsonData()->kind() != engine::JsonNode::Kind::Array) {
        return;
    }
    for (int index = 0; index < array->getDataSize(); ++index) {
        KWJSON* element = array->getJSONByIndex(index);
        if (element == nullptr || !element->getJsonData() ||
            element->getJsonData()->kind() == engine::JsonNode::Kind::Null) {
            continue;
        }
        QOXRankingUnitData* entry = QOXRankingUnitData::create();
        if (entry == nullptr) {
            continue;
        }
        entry->setup(element);
        _records.emplace_back(entry);
    }
}

std::vector<QOXRankingUnitData*> MBUnitRankingData::getAllRankingRecords() const
{
    return getRankingRecords(0, countRankingRecords());
}

std::vector<QOXRankingUnitData*> MBUnitRankingData::getRankingRecords(int start, int count) const
{
    std::vector<QOXRankingUnitData*> entries;
    const int size = countRankingRecords();
    const int first = std::max(start, 0);
    if (count <= 0 || first >= size) {
        return entries;
    }
    // The count is cut to what is left before it is added, so a huge count cannot overflow. With
    // 10 entries, start 8 and count 5, last is 8 + min(5, 2) = 10. A negative start becomes 0
    // without shortening the count: start -2 and count 3 give entries 0 to 2.
    const int last = first + std::min(count, size - first);
    for (int index = first; index < last; ++index) {
        // These pointers are not retained for the caller; they rely on the ranking, or someone
        // else, keeping the entries alive.
        entries.push_back(_records[static_cast<std::size_t>(index)].get());
    }
    return entries;
}
