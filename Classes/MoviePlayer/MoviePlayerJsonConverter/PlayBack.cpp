/*
 * Converts the movie reply into nested engine containers. all fills the outer dictionary, dialogs
 * hands each member of its object to dialogItem, and the inherited setString writes the text
 * entries. A missing or wrongly typed part gives an empty container of its own, so it does not
 * keep the other parts from being read.
 */
#include "MoviePlayer/MoviePlayerJsonConverter/PlayBack.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <string>
#include <vector>

namespace MoviePlayerJsonConverter {

namespace {

// Accepts null, so callers can pass on a failed lookup unchecked; a member of another kind reads
// the same as a missing one.
bool isKind(const KWJSON* json, engine::JsonNode::Kind kind)
{
    return json != nullptr && json->getJsonData() != nullptr && json->getJsonData()->kind() == kind;
}

} // namespace

engine::Dictionary* PlayBack::all(KWJSON* json)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    if (json == nullptr || dictionary == nullptr) {
        return dictionary;
    }
    setString(json, dictionary, "url_exited");
    dictionary->setObject(paths(json), "paths");
    dictionary->setObject(dialogs(json), "dialogs");
    return dictionary;
}

engine::Array* PlayBack::paths(KWJSON* json)
{
    engine::Array* array = engine::Array::create();
    KWJSON* list = json != nullptr ? json->getArrayByKey("paths") : nullptr;
    if (isKind(list, engine::JsonNode::Kind::Array)) {
        setString(list, array);
    }
    return array;
}

engine::Dictionary* PlayBack::dialogs(KWJSON* json)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    KWJSON* object = json != nullptr ? json->getArrayByKey("dialogs") : nullptr;
    if (dictionary == nullptr || !isKind(object, engine::JsonNode::Kind::Object)) {
        return dictionary;
    }
    std::vector<std::string> keys;
    object->getAllKeys(keys);
    // The reply chooses the keys: a member "replay" becomes the entry "replay", and a member that
    // is no object still gets its key, with an empty dictionary behind it.
    for (const std::string& key : keys) {
        dictionary->setObject(dialogItem(object->getArrayByKey(key.c_str())), key);
    }
    return dictionary;
}

engine::Dictionary* PlayBack::dialogItem(KWJSON* item)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    if (dictionary == nullptr || !isKind(item, engine::JsonNode::Kind::Object)) {
        return dictionary;
    }
    for (const char* key : {"text", "btn_yes", "btn_no"}) {
        setString(item, dictionary, key);
    }
    return dictionary;
}

} // namespace MoviePlayerJsonConverter
