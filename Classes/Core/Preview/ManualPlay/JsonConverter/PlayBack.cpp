/*
 * Copies the entries of a playback reply from JSON into engine objects, with the inherited
 * setString filling both the dictionary and the array.
 */
#include "Core/Preview/ManualPlay/JsonConverter/PlayBack.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

namespace CCCB::ManualPlay::JsonConverter {

engine::Dictionary* PlayBack::all(KWJSON* json)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    // No reply still yields a dictionary, so a DataSource built from it answers with its
    // fallbacks.
    if (json == nullptr || dictionary == nullptr) {
        return dictionary;
    }
    setString(json, dictionary, "url_exited");
    dictionary->setObject(paths(json->getArrayByKey("paths")), "paths");
    dictionary->setObject(engine::Integer::create(json->getIntegerByKey("bgm", kDefaultBgmNo)), "bgm");
    return dictionary;
}

engine::Array* PlayBack::paths(KWJSON* list)
{
    engine::Array* array = engine::Array::create();
    setString(list, array);
    return array;
}

} // namespace CCCB::ManualPlay::JsonConverter
