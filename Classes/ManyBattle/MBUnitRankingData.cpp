#include "ManyBattle/MBUnitRankingData.h"

#include "Core/Json/KWJSON.h"

MBUnitRankingData::MBUnitRankingData() = default;

MBUnitRankingData::~MBUnitRankingData() = default;

bool MBUnitRankingData::init()
{
    return true;
}

void MBUnitRankingData::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    KWJSON* ranking = json->getArrayByKey("ranking");
    if (ranking == nullptr || !ranking->getJsonData() ||
        ranking->getJsonData()->kind() != engine::JsonNode::Kind::Array) {
        return;
    }
    for (int index = 0; index < ranking->getDataSize(); ++index) {
        KWJSON* entry = ranking->getJSONByIndex(index);
        if (entry == nullptr || !entry->getJsonData() || entry->getJsonData()->kind() == engine::JsonNode::Kind::Null) {
            continue;
        }
        _records.emplace_back(entry);
    }
}
