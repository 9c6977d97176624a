#pragma once

#include "Core/MasterData/LocalMasterData.h"

// The equipment master table, saved as "save/qox/mst_equipment.plist" in the app data folder.
class EquipmentMasterData : public LocalMasterData {
public:
    static constexpr const char* kReplyKey = "M_EQS";
    // Column of the rarity.
    static constexpr const char* KEY_RARE = "4";

    ENGINE_CREATE_FUNC(EquipmentMasterData)

    // The app data folder + "save/qox/mst_equipment.plist".
    std::string getDefaultPath() const override;
    // Column "1", the master id.
    std::string getRecordKey() const override;
    // Columns "1" to "35".
    void setupKeyHolder() override;

    // Applies the reply's "M_EQS" records (and its "MODIFIED" mark) and, with save, writes
    // the table to its default path. A reply that did not parse, or without records there,
    // changes nothing.
    bool updateIndividual(KWJSON* reply, bool save);
};
