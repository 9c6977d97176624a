/*
 * Copies the members of a JSON object into a value map as text, listing the keys first and then
 * reading each one by name.
 */
#include "Battle/BattleClearTimeJsonConverter.h"

#include "Core/Json/KWJSON.h"
#include "Core/Save/StorableValueMap.h"

#include "engine/base/ValueObjects.h"

#include <string>
#include <vector>

void BattleClearTimeJsonConverter::all(KWJSON* time, StorableValueMap& map)
{
    // The order matters: the node must exist before its kind is asked.
    if (time == nullptr || time->getJsonData() == nullptr ||
        time->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
        return;
    }
    std::vector<std::string> names;
    time->getAllKeys(names);
    for (const std::string& name : names) {
        engine::String* text = time->getStringObjectByKey(name.c_str(), "0", false);
        map.set(name, engine::Value(text->getString()));
    }
}
