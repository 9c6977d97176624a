/*
 * Plugs the equipment table's path, reply key and 35 columns into LocalMasterData; the record key
 * resolves only once setupKeyHolder has filled the key holder.
 */
#include "Core/MasterData/EquipmentMasterData.h"

#include "Core/File/KWFileUtils.h"

std::string EquipmentMasterData::getDefaultPath() const
{
    return KWFileUtils::writablePathForApp("save/qox/mst_equipment.plist");
}

std::string EquipmentMasterData::getRecordKey() const
{
    return jsonNameOfColumn("1");
}

bool EquipmentMasterData::updateIndividual(KWJSON* reply, bool save)
{
    return updateIndividualWithReplyKey(reply, kReplyKey, save);
}

void EquipmentMasterData::setupKeyHolder()
{
    addNumberedColumns(35);
}
