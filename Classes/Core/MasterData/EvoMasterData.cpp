/*
 * Defines the unit evolution table for LocalMasterData and answers two searches over it, by
 * evolving card and by material. Both searches scan the whole table through getSortedKeys, so
 * their cost grows with the table and their results don't depend on the order in which records
 * were stored.
 */
#include "Core/MasterData/EvoMasterData.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

bool usesMaterial(engine::Dictionary* record, int id)
{
    // A missing column reads as 0, so id 0 matches a record with an unfilled material.
    for (const char* column : {"4", "5", "6", "7", "8"}) {
        if (DataConverter::toInt(record->objectForKey(column), 0) == id) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string EvoMasterData::getDefaultPath() const
{
    return KWFileUtils::writablePathForApp("save/qox/mst_unit_evo.plist");
}

std::string EvoMasterData::getRecordKey() const
{
    return jsonNameOfColumn("1");
}

bool EvoMasterData::updateIndividual(KWJSON* reply, bool save)
{
    return updateIndividualWithReplyKey(reply, kReplyKey, save);
}

void EvoMasterData::setupKeyHolder()
{
    addNumberedColumns(8);
    // Updates drop columns the key holder doesn't list, so a record's own "MODIFIED" value is kept
    // only because of this entry.
    addKeyToHolder({{"MODIFIED", "MODIFIED", "MODIFIED"}});
}

std::vector<int> EvoMasterData::getSortedKeys() const
{
    std::vector<int> ids;
    for (const std::string& key : getRecords()->keys()) {
        // Sorted as numbers because as text "10" would come before "9".
        ids.push_back(std::atoi(key.c_str()));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

engine::Array* EvoMasterData::getRecordsByMCardID(int id) const
{
    engine::Array* list = engine::Array::create();
    for (int evolution : getSortedKeys()) {
        engine::Dictionary* record = getRecordByMasterId(static_cast<long>(evolution));
        // The id went from text to number and back, so a key such as "007" is looked up as "7" and
        // may find no record.
        if (record && DataConverter::toInt(record->objectForKey("2"), 0) == id) {
            list->addObject(record);
        }
    }
    return list;
}

engine::Array* EvoMasterData::getRecordsByEvoMateId(int id) const
{
    // Walked in ascending evolution order, so the highest evolution of each card is kept.
    std::map<int, engine::Dictionary*> byCard;
    for (int evolution : getSortedKeys()) {
        engine::Dictionary* record = getRecordByMasterId(static_cast<long>(evolution));
        if (record && usesMaterial(record, id)) {
            // If evolutions 3 and 8 of card 20 both use the material, 8 overwrites 3.
            byCard[DataConverter::toInt(record->objectForKey("2"), 0)] = record;
        }
    }
    engine::Array* list = engine::Array::create();
    for (const auto& [card, record] : byCard) {
        list->addObject(record);
    }
    return list;
}
