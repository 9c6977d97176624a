/*
 * Moves texts from a KWJSON into engine containers, with the two five- and four-argument setString
 * forms doing the reading and the shorter ones filling in _defaultMarker and _decode. The key-list
 * forms walk an array of names and call the single-key form for each String in it. isDefault later
 * compares a stored text with the marker, so the marker must not change between storing and
 * testing.
 */
#include "Core/Json/KWJSONConverter.h"

#include "Core/Json/KWJSON.h"
#include "Core/Platform/KWLog.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

bool KWJSONConverter::init()
{
    return true;
}

void KWJSONConverter::setString(KWJSON* json, engine::Dictionary* dictionary, const char* key, const char* def,
                                bool decode)
{
    if (!json || !dictionary || !key) {
        return;
    }
    dictionary->setObject(json->getStringObjectByKey(key, def, decode), key);
}

void KWJSONConverter::setString(KWJSON* json, engine::Dictionary* dictionary, const char* key)
{
    setString(json, dictionary, key, _defaultMarker.c_str(), _decode);
}

void KWJSONConverter::setString(KWJSON* json, engine::Dictionary* dictionary, const engine::Array* keys)
{
    if (!json || !dictionary || !keys) {
        return;
    }
    // Entries that are not Strings are skipped, so a mixed key list still yields its String keys.
    for (const engine::Ref* object : *keys) {
        if (auto* key = dynamic_cast<const engine::String*>(object)) {
            setString(json, dictionary, key->getCString());
        }
    }
}

void KWJSONConverter::setString(KWJSON* json, engine::Array* out, const char* def, bool decode)
{
    if (!json || !out) {
        return;
    }
    int size = json->getDataSize();
    for (int index = 0; index < size; ++index) {
        if (engine::String* text = json->getStringObjectByIndex(index, def, decode)) {
            // A null element is left out, so positions in out can differ from indexes in the
            // document.
            out->addObject(text);
        }
    }
}

void KWJSONConverter::setString(KWJSON* json, engine::Array* out)
{
    setString(json, out, _defaultMarker.c_str(), _decode);
}

void KWJSONConverter::setArray(KWJSON* list, engine::Dictionary* dictionary, const char* key)
{
    if (!list || !dictionary || !key) {
        return;
    }
    engine::Array* array = engine::Array::create();
    int size = list->getDataSize();
    for (int index = 0; index < size; ++index) {
        array->addObject(list->getStringObjectByIndex(index));
    }
    // An empty list still stores an empty array, which tells it apart from a missing list, where
    // nothing is stored.
    dictionary->setObject(array, key);
}

void KWJSONConverter::setArray(KWJSON* json, engine::Dictionary* dictionary, const engine::Array* keys)
{
    if (!json || !dictionary || !keys) {
        return;
    }
    for (const engine::Ref* object : *keys) {
        if (auto* key = dynamic_cast<const engine::String*>(object)) {
            // When getArrayByKey gives null, the call returns at once and whatever the dictionary
            // held under the key stays.
            setArray(json->getArrayByKey(key->getCString()), dictionary, key->getCString());
        }
    }
}

bool KWJSONConverter::isDefault(const char* text) const
{
    // Compares contents exactly: with the marker "none", a real text "none" also counts as
    // default, while "None" does not. A null text gives false here, unlike a null object in the
    // other overload.
    return text && _defaultMarker == text;
}

bool KWJSONConverter::isDefault(const engine::Ref* value) const
{
    auto* text = dynamic_cast<const engine::String*>(value);
    if (!text) {
        return true;
    }
    return isDefault(text->getCString());
}

void KWJSONConverter::output(const engine::Ref* object, const char* title) const
{
    KWLog::outputObject(object, title, 0);
}
