#include "Core/MasterData/UnitMasterData.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <map>

std::string UnitMasterData::getDefaultPath() const
{
    return KWFileUtils::writablePathForApp("save/qox/mst_unit.plist");
}

std::string UnitMasterData::getRecordKey() const
{
    return jsonNameOfColumn("1");
}

bool UnitMasterData::updateIndividual(KWJSON* reply, bool save)
{
    return updateIndividualWithReplyKey(reply, kReplyKey, save);
}

void UnitMasterData::setupKeyHolder()
{
    addNumberedColumns(46);
}

engine::Array* UnitMasterData::getRecordsByEvoMateId(int id) const
{
    // Keyed by master id, so a later record of the same unit replaces an earlier one.
    std::map<int, engine::Dictionary*> matches;
    for (const auto& [key, value] : *getRecords()) {
        auto* record = dynamic_cast<engine::Dictionary*>(value);
        if (!record) {
            continue;
        }
        if (DataConverter::toInt(record->objectForKey("39"), 0) == id ||
            DataConverter::toInt(record->objectForKey("40"), 0) == id) {
            matches[DataConverter::toInt(record->objectForKey("1"), 0)] = record;
        }
    }
    auto* list = new engine::Array();
    for (const auto& [masterId, record] : matches) {
        list->addObject(record);
    }
    return list;
}
