/*
 * Copies the login bonus list into nested engine containers: an array of bonuses, each a
 * dictionary with three texts and a list of stamp sheets.
 */
#include "MyPage/MyPageJsonConverter/LoginBonus.h"

#include "MyPage/MyPageJsonConverter/TaggedItems.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonNode.h"

namespace MyPageJsonConverter {

namespace {

bool isArray(const KWJSON* json)
{
    // The node is tested before its kind is asked, because a KWJSON can come without one.
    return json != nullptr && json->getJsonData() && json->getJsonData()->kind() == engine::JsonNode::Kind::Array;
}

} // namespace

engine::Array* LoginBonus::bonuses(KWJSON* list)
{
    engine::Array* out = engine::Array::create();
    if (list == nullptr) {
        return out;
    }
    const int size = list->getDataSize();
    for (int index = 0; index < size; ++index) {
        out->addObject(bonus(list->getJSONByIndex(index)));
    }
    return out;
}

engine::Dictionary* LoginBonus::bonus(KWJSON* item)
{
    engine::Dictionary* out = TaggedItems::textsOf(*this, item, {kDay, kTitle, kText});
    engine::Array* sheets = engine::Array::create();
    // A null item or a missing "sheets" leads to size 0, so the loop is skipped and an empty list
    // is stored.
    KWJSON* list = item != nullptr ? item->getArrayByKey(kSheets) : nullptr;
    const int size = list != nullptr ? list->getDataSize() : 0;
    for (int index = 0; index < size; ++index) {
        KWJSON* sheet = list->getJSONByIndex(index);
        // A sheet that is not a list of pictures keeps its place as the marker, which the bonus
        // window passes over without counting it as a sheet.
        if (!isArray(sheet)) {
            sheets->addObject(engine::String::create(getDefaultMarker()));
            continue;
        }
        // For sheets [["a", "b"], 5] the result has two entries: an array made from the first
        // sheet, then the marker text.
        engine::Array* items = engine::Array::create();
        setString(sheet, items);
        sheets->addObject(items);
    }
    out->setObject(sheets, kSheets);
    return out;
}

} // namespace MyPageJsonConverter
