#include "Garden/Edit/GardenEditEffectData.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/ValueObjects.h"

namespace {

// The texts of the member's array in order, up to the first element that is missing, not a text,
// empty or refused as a resource name.
void readLayoutList(KWJSON* json, const char* key, std::vector<std::string>& list)
{
    list.clear();
    KWJSON* array = json->getArrayByKey(key);
    if (array == nullptr) {
        return;
    }
    for (int i = 0; i < array->getDataSize(); ++i) {
        engine::String* text = array->getStringObjectByIndex(i);
        if (text == nullptr) {
            return;
        }
        std::string name = GardenEditData::checkedResourceName(text->getString());
        if (name.empty()) {
            return;
        }
        list.push_back(std::move(name));
    }
}

} // namespace

GardenEditEffectData::GardenEditEffectData()
    : GardenEditData(GardenObjectTypes::Effect, "ccbi/garden/edit/GardenEditPurchaseEffectDialog.ccbi", "")
{
}

void GardenEditEffectData::setup(KWJSON* json)
{
    GardenEditData::setup(json);
    if (json == nullptr) {
        return;
    }
    readLayoutList(json, "effect_fore", _foreCcbList);
    readLayoutList(json, "effect_bg", _bgCcbList);
}
