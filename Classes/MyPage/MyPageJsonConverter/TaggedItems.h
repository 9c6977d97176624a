#pragma once

#include "Core/Json/KWJSON.h"
#include "Core/Json/KWJSONConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <initializer_list>

namespace MyPageJsonConverter {

// What the home page's readers share: items stored under their member names, and an item's listed
// members as texts.
class TaggedItems {
public:
    TaggedItems() = delete;

    // One entry per named member of the document, read by readItem, under the member's name; an
    // empty dictionary for no document. A later member of a repeated name replaces the earlier.
    template <typename ReadItem> static engine::Dictionary* read(KWJSON* members, ReadItem readItem)
    {
        engine::Dictionary* out = engine::Dictionary::create();
        if (members == nullptr) {
            return out;
        }
        const int size = members->getDataSize();
        for (int index = 0; index < size; ++index) {
            const std::string name = members->getKeyNameByIndex(index)->getString();
            if (name.empty()) {
                continue;
            }
            out->setObject(readItem(members->getJSONByIndex(index)), name);
        }
        return out;
    }

    // The listed members of the item as texts, in the listed order, the reader's marker for each
    // the item lacks. A member that is not an object (or none) gives the markers alone, so that
    // every listed key is always there.
    static engine::Dictionary* textsOf(KWJSONConverter& reader, KWJSON* item, std::initializer_list<const char*> keys)
    {
        engine::Dictionary* out = engine::Dictionary::create();
        KWJSON* source = item != nullptr ? item : KWJSON::create();
        for (const char* key : keys) {
            reader.setString(source, out, key);
        }
        return out;
    }
};

} // namespace MyPageJsonConverter
