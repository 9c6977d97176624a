#pragma once

#include "Core/MasterData/LocalMasterData.h"

#include <vector>

namespace engine {
class Array;
}

// The unit evolutions' master table, saved as "save/qox/mst_unit_evo.plist" in the app data folder.
class EvoMasterData : public LocalMasterData {
public:
    static constexpr const char* kReplyKey = "M_EVOS";
    // The columns of a record: its id, the card that evolves, the card it becomes and the master
    // card ids of its five materials (0 for none).
    static constexpr const char* KEY_ID = "1";
    static constexpr const char* KEY_M_CARD_ID = "2";
    static constexpr const char* KEY_EVO_ID = "3";
    static constexpr const char* KEY_EVO_MATE1_ID = "4";
    static constexpr const char* KEY_EVO_MATE2_ID = "5";
    static constexpr const char* KEY_EVO_MATE3_ID = "6";
    static constexpr const char* KEY_EVO_MATE4_ID = "7";
    static constexpr const char* KEY_EVO_MATE5_ID = "8";

    ENGINE_CREATE_FUNC(EvoMasterData)

    // The app data folder + "save/qox/mst_unit_evo.plist".
    std::string getDefaultPath() const override;
    // Column "1", the master id.
    std::string getRecordKey() const override;
    // Columns "1" to "8" and "MODIFIED".
    void setupKeyHolder() override;

    // Applies the reply's "M_EVOS" records (and its "MODIFIED" mark) and, with save, writes
    // the table to its default path. A reply that did not parse, or without records there,
    // changes nothing.
    bool updateIndividual(KWJSON* reply, bool save);

    // The record ids as numbers, ascending.
    std::vector<int> getSortedKeys() const;
    // In ascending id order, the evolutions whose column "2" (the card) is the id. Autoreleased.
    engine::Array* getRecordsByMCardID(int id) const;
    // The evolutions that use the id as a material (any of the columns "4" to "8"), one per card
    // (column "2"; the highest evolution id wins), in ascending card order. Autoreleased.
    engine::Array* getRecordsByEvoMateId(int id) const;
};
