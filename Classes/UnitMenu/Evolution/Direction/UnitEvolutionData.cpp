/*
 * Copies an evolution result out of a JSON document into plain fields. Once setup has a document
 * it writes every field, so a second call leaves nothing of the first.
 */
#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"

UnitEvolutionData::~UnitEvolutionData() = default;

void UnitEvolutionData::setup(KWJSON* document)
{
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", "");
    _isSuccess = json->getIntegerByKey("IS_SUCCESS", 0);
    _materialNum = json->getIntegerByKey("MATE_CNT", 0);
    for (int i = 0; i < kMaxMaterials; ++i) {
        // Keys count from 1 and the array from 0: i = 9 reads "MATE_CARD_ID10". All ten slots are
        // filled whatever MATE_CNT says.
        const std::string key = "MATE_CARD_ID" + std::to_string(i + 1);
        _materialIds[static_cast<std::size_t>(i)] = json->getIntegerByKey(key.c_str(), 0);
    }
    _unitBaseId = json->getIntegerByKey("BASE_CARD_ID", 0);
    _unitEvolutionId = json->getIntegerByKey("EVO_CARD_ID", 0);
    _afterRare = json->getIntegerByKey("AFTER_RARE", 0);
    _name = json->getStringByKey("NAME", "");
    _message = withLineBreaks(json->getStringByKey("MESSAGE", ""));
}

int UnitEvolutionData::getMaterialId(int index) const
{
    return index >= 0 && index < kMaxMaterials ? _materialIds[static_cast<std::size_t>(index)] : 0;
}

std::string UnitEvolutionData::withLineBreaks(std::string text)
{
    // The combined text must go first, since the two single ones would each match half of it and
    // make two breaks of one.
    DataConverter::replaceString(text, "\\r\\n", "\n");
    DataConverter::replaceString(text, "\\n", "\n");
    DataConverter::replaceString(text, "\\r", "\n");
    return text;
}
