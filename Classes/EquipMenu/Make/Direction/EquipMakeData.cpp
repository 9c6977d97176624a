/*
 * Reads the reply of an equipment make into a plain record and keeps later lookups within bounds,
 * whatever index or rarity comes in.
 */
#include "EquipMenu/Make/Direction/EquipMakeData.h"

#include "Core/Json/KWJSON.h"

#include <algorithm>

EquipMakeData::~EquipMakeData() = default;

void EquipMakeData::setup(KWJSON* document)
{
    // Holds the document, given or newly made, until reading ends. If none can be made, the record
    // keeps its earlier values.
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", "");
    _isSuccess = json->getIntegerByKey("IS_SUCCESS", 0);
    _materialNum = json->getIntegerByKey("MATE_CNT", 0);
    for (int i = 0; i < kMaxMaterials; ++i) {
        // Keys count from 1, so index 0 reads M_MATE_ID1 and index 9 M_MATE_ID10. All slots are
        // written whatever MATE_CNT says, leaving no old ids.
        const std::string key = "M_MATE_ID" + std::to_string(i + 1);
        _materialIds[static_cast<std::size_t>(i)] = json->getIntegerByKey(key.c_str(), 0);
    }
    _equipId = json->getIntegerByKey("M_EQ_ID", 0);
    _name = json->getStringByKey("NAME", "");
    _rare = json->getIntegerByKey("RARE", 0);
    _text = json->getStringByKey("MESSAGE", "");
}

int EquipMakeData::getMaterialId(int index) const
{
    return index >= 0 && index < kMaxMaterials ? _materialIds[static_cast<std::size_t>(index)] : 0;
}

std::string EquipMakeData::getRareStr() const
{
    std::string stars;
    // A hostile rarity would otherwise ask for a label of billions of characters.
    const int count = std::min(getRare(), kMaxRareStars);
    // Rarity 3 gives three stars, 25 gives ten.
    for (int i = 0; i < count; ++i) {
        stars += kRareStar;
    }
    return stars;
}
