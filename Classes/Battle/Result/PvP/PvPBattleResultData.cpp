/*
 * Fills the PvP part of the result from the reply document and answers questions about either
 * party. setup runs the base reading first, then reads both sides through one prefix-driven
 * helper. The party questions work straight from the cardIds and alives strings, splitting or
 * counting them on each call, so there is no second copy to keep in step.
 */
#include "Battle/Result/PvP/PvPBattleResultData.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string> cardIdsOf(const PvPBattleResultData::playerData& side)
{
    std::vector<std::string> ids;
    DataConverter::splitString(ids, side.cardIds, ",");
    return ids;
}

} // namespace

void PvPBattleResultData::setup(KWJSON* document)
{
    BattleResultData::setup(document);
    // Holds the document until the last read below, since json is only a bare pointer to it.
    const engine::RefPtr<KWJSON> held = documentOrEmpty(document);
    KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _result = json->getIntegerByKey("RESULT", RESULT_WIN);
    _myData = readPlayer(json, "MY_");
    _vsData = readPlayer(json, "VS_");
    _winCount = json->getIntegerByKey("ATK_WIN", 0);
    _imagePath1 = json->getStringByKey("ADD_IMAGE_PATH1", "");
    _imagePath2 = json->getStringByKey("ADD_IMAGE_PATH2", "");
}

PvPBattleResultData::playerData PvPBattleResultData::readPlayer(KWJSON* json, const char* prefix)
{
    // Both sides share the key names after the prefix: "MY_" gives "MY_HP_PER" and "VS_" gives
    // "VS_HP_PER".
    auto key = [prefix](const char* name) { return std::string(prefix) + name; };
    playerData side;
    side.name = json->getStringByKey(key("NAME").c_str(), "");
    side.win = json->getIntegerByKey(key("WIN").c_str(), 0);
    side.lose = json->getIntegerByKey(key("LOSE").c_str(), 0);
    side.cardIds = json->getStringByKey(key("CARD_ID").c_str(), "");
    side.hpPer = json->getFloatByKey(key("HP_PER").c_str(), 0.0f);
    side.damage = json->getIntegerByKey(key("DAMAGE").c_str(), 0);
    side.alives = json->getStringByKey(key("ALIVES").c_str(), "");
    return side;
}

bool PvPBattleResultData::isAliveUnit(const playerData& side, int n)
{
    // With alives "10110", position 1 is not alive, and position 5 lies past the end and counts as
    // not alive too.
    return n >= 0 && n < static_cast<int>(side.alives.size()) && side.alives[static_cast<std::size_t>(n)] == '1';
}

int PvPBattleResultData::aliveCountOf(const playerData& side)
{
    // Counts over the whole string, with no limit from the party size or cardIds: "10110" gives 3.
    return static_cast<int>(std::count(side.alives.begin(), side.alives.end(), '1'));
}

int PvPBattleResultData::getAliveCountByMyData() const
{
    return aliveCountOf(_myData);
}

int PvPBattleResultData::getAliveCountByVsData() const
{
    return aliveCountOf(_vsData);
}

bool PvPBattleResultData::isViewUnit(const playerData& side, int n)
{
    return n >= 0 && n < static_cast<int>(cardIdsOf(side).size());
}

std::string PvPBattleResultData::getUnitId(const playerData& side, int n)
{
    const std::vector<std::string> ids = cardIdsOf(side);
    // With cardIds "101,205", n = 1 gives "205" and n = 2 gives "".
    return n >= 0 && n < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(n)] : std::string();
}
