/*
 * Fills a friend record from one JSON object, converting the id text by the floors' own rule so
 * that the two ids compare equal.
 */
#include "ManyBattle/MBFriendData.h"

#include "Core/Json/KWJSON.h"
#include "ManyBattle/MBFloorData.h"

void MBFriendData::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    _floorId = MBFloorData::floorIdFromText(json->getStringByKey("stage_id", "0"));
    _userName = json->getStringByKey("name", "");
    _leaderMCardId = json->getIntegerByKey("leader_id", 0);
    _allCleared = json->getIntegerByKey("all_clear", 0);
}
