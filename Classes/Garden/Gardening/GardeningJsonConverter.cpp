/*
 * Turns the warehouse reply into nested engine containers, each level calling the one below: all
 * wraps shelfs, shelfs calls shelf for each key, and shelf calls icon for each item.
 */
#include "Garden/Gardening/GardeningJsonConverter.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <string>

namespace GardeningJsonConverter {

engine::Dictionary* WareHouse::icon(KWJSON* item)
{
    engine::Dictionary* out = engine::Dictionary::create();
    setString(item, out, Key::kPath);
    setString(item, out, Key::kObjPath);
    return out;
}

engine::Array* WareHouse::shelf(KWJSON* shelf)
{
    engine::Array* out = engine::Array::create();
    // A null document counts as size 0, so the loop is skipped and the caller still gets an empty
    // array it can store.
    const int size = shelf != nullptr ? shelf->getDataSize() : 0;
    for (int index = 0; index < size; ++index) {
        out->addObject(icon(shelf->getJSONByIndex(index)));
    }
    return out;
}

engine::Dictionary* WareHouse::shelfs(KWJSON* shelfs)
{
    engine::Dictionary* out = engine::Dictionary::create();
    const int size = shelfs != nullptr ? shelfs->getDataSize() : 0;
    for (int index = 0; index < size; ++index) {
        // The key is copied as text, so shelves are later looked up by string: type 2 is found
        // under "2".
        const std::string key = shelfs->getKeyNameByIndex(index)->getString();
        out->setObject(shelf(shelfs->getJSONByIndex(index)), key);
    }
    return out;
}

engine::Dictionary* WareHouse::all(KWJSON* warehouse)
{
    engine::Dictionary* out = engine::Dictionary::create();
    out->setObject(shelfs(warehouse != nullptr ? warehouse->getArrayByKey(Key::kShelfs) : nullptr), Key::kShelfs);
    return out;
}

} // namespace GardeningJsonConverter
