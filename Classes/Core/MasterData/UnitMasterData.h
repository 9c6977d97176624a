#pragma once

#include "Core/MasterData/LocalMasterData.h"

namespace engine {
class Array;
}

// The units' master table, saved as "save/qox/mst_unit.plist" in the app data folder.
class UnitMasterData : public LocalMasterData {
public:
    static constexpr const char* kReplyKey = "M_CARDS";
    // The column of the unit's picture number.
    static constexpr const char* KEY_PIC_ID = "19";

    ENGINE_CREATE_FUNC(UnitMasterData)

    // The app data folder + "save/qox/mst_unit.plist".
    std::string getDefaultPath() const override;
    // Column "1", the master id.
    std::string getRecordKey() const override;
    // Columns "1" to "46".
    void setupKeyHolder() override;

    // Applies the reply's "M_CARDS" records (and its "MODIFIED" mark) and, with save, writes
    // the table to its default path. A reply that did not parse, or without records there,
    // changes nothing.
    bool updateIndividual(KWJSON* reply, bool save);

    // The unit records whose column "39" or "40" (as a number) is the id, one per master id, in
    // ascending order of master id. The caller owns one reference to the returned array.
    engine::Array* getRecordsByEvoMateId(int id) const;
};
