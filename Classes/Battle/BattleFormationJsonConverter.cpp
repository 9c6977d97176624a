/*
 * Walks the nested formation arrays of a JSON document and builds engine value lists of the same
 * shape. A force holds formations and a formation holds places; listOf does the looping for both
 * levels by calling back the maker of the next level down. Only the outermost step writes to the
 * storage map.
 */
#include "Battle/BattleFormationJsonConverter.h"

#include "Core/Json/KWJSON.h"
#include "Core/Save/StorableValueMap.h"

#include <string>
#include <vector>

namespace {

using Kind = engine::JsonNode::Kind;

bool isOfKind(KWJSON* json, Kind kind)
{
    return json != nullptr && json->getJsonData() != nullptr && json->getJsonData()->kind() == kind;
}

} // namespace

void BattleFormationJsonConverter::all(KWJSON* formation, StorableValueMap& map)
{
    if (!isOfKind(formation, Kind::Object)) {
        return;
    }
    std::vector<std::string> names;
    formation->getAllKeys(names);
    for (const std::string& name : names) {
        KWJSON* force = formation->getArrayByKey(name.c_str());
        if (!isOfKind(force, Kind::Array)) {
            continue;
        }
        engine::Value value;
        createForce(force, value);
        map.set(name, std::move(value));
    }
}

void BattleFormationJsonConverter::createForce(KWJSON* array, engine::Value& value)
{
    value = listOf(array, &BattleFormationJsonConverter::createFormation);
}

void BattleFormationJsonConverter::createFormation(KWJSON* array, engine::Value& value)
{
    value = listOf(array, &BattleFormationJsonConverter::createPlace);
}

engine::Value BattleFormationJsonConverter::listOf(KWJSON* array, Maker make)
{
    engine::ValueVector items;
    for (int i = 0; isOfKind(array, Kind::Array) && i < array->getDataSize(); ++i) {
        engine::Value item;
        (this->*make)(array->getJSONByIndex(i), item);
        // An element that could not be read still adds an empty entry, so later entries keep their
        // index; BattleFormationSource finds a wave's formation by that index.
        items.push_back(std::move(item));
    }
    return engine::Value(std::move(items));
}

void BattleFormationJsonConverter::createPlace(KWJSON* object, engine::Value& value)
{
    engine::ValueMap place;
    if (isOfKind(object, Kind::Object)) {
        place = KWJSON::convertStringMap(object, "0", false);
    }
    value = engine::Value(std::move(place));
}
