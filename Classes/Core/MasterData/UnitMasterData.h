#pragma once

#include "Core/MasterData/LocalMasterData.h"

namespace engine {
class Array;
}

// The units' master table, saved as "save/qox/mst_unit.plist" in the app data folder.
class UnitMasterData : public LocalMasterData {
public:
    static constexpr const char* kReplyKey = "M_CARDS";
    // The column keys of a unit record.
    static constexpr const char* KEY_M_CARD_ID = "1";
    static constexpr const char* KEY_NAME = "2";
    static constexpr const char* KEY_RARE = "3";
    static constexpr const char* KEY_RARE_MAX = "4";
    static constexpr const char* KEY_ATTRIBUTE = "5";
    static constexpr const char* KEY_MATE_TYPE = "6";
    static constexpr const char* KEY_MOVE = "7";
    static constexpr const char* KEY_ATK_TYPE = "8";
    static constexpr const char* KEY_COST = "9";
    static constexpr const char* KEY_LV_MAX = "10";
    static constexpr const char* KEY_LV_MAX_THR = "11";
    static constexpr const char* KEY_DESCRIPTION = "12";
    static constexpr const char* KEY_EVO_FLG = "13";
    static constexpr const char* KEY_PIC_ID = "19";
    static constexpr const char* KEY_HIDE_FLG = "38";
    static constexpr const char* KEY_COST_MAX_THR = "44";
    static constexpr const char* KEY_SIZE = "45";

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
