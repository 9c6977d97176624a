/*
 * Turns a mission result document into plain fields and answers questions about missions numbered
 * from 1, while the states are stored from 0.
 */
#include "BiginnerMission/Direction/BeginnerMissionData.h"

#include "Core/Json/KWJSON.h"

#include <cstdio>

BeginnerMissionData::~BeginnerMissionData() = default;

void BeginnerMissionData::setup(KWJSON* document)
{
    // An empty document stands in for null, so the defaults overwrite the values of an earlier
    // setup().
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", "");
    _clearNo = json->getIntegerByKey("CLEAR_NO", 0);
    _allClear = json->getBoolByKey("ALL_CLEAR", false);
    for (int i = 1; i <= kMissionCount; ++i) {
        // "STATE1" fills element 0 and "STATE9" element 8.
        const std::string key = "STATE" + std::to_string(i);
        _states[static_cast<std::size_t>(i - 1)] = json->getBoolByKey(key.c_str(), false);
    }
}

bool BeginnerMissionData::isClearStateWithIndex(int index) const
{
    // The range test comes first, so 0 or 10 never reaches the array.
    return isMissionNo(index) && _states[static_cast<std::size_t>(index - 1)];
}

std::string BeginnerMissionData::pictureOf(const char* prefix, int missionNo)
{
    char file[160];
    std::snprintf(file, sizeof(file), "%s%d%s", prefix != nullptr ? prefix : "", missionNo, ".png");
    return file;
}
