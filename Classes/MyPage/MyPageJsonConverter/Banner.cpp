/*
 * Copies the banner board's JSON into one dictionary: eleven layout texts, then a "list" array
 * holding a dictionary per banner.
 */
#include "MyPage/MyPageJsonConverter/Banner.h"

#include "MyPage/MyPageJsonConverter/TaggedItems.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace MyPageJsonConverter {

engine::Dictionary* Banner::banners(KWJSON* board)
{
    if (board == nullptr) {
        return engine::Dictionary::create();
    }
    engine::Dictionary* out =
        TaggedItems::textsOf(*this, board,
                             {"pos_x", "pos_y", "pos_type", "width", "height", "scale", "scale_img", "interval",
                              "navi_width", "navi_height", "navi_scale"});
    // Made before the lookup and stored in either case, so "list" is there even for a board
    // without banners.
    engine::Array* list = engine::Array::create();
    if (KWJSON* items = board->getArrayByKey(kList)) {
        const int size = items->getDataSize();
        for (int index = 0; index < size; ++index) {
            list->addObject(listItem(items->getJSONByIndex(index)));
        }
    }
    out->setObject(list, kList);
    return out;
}

engine::Dictionary* Banner::listItem(KWJSON* item)
{
    // A null item still gives the three keys, so the list keeps the positions of the server's
    // array.
    return TaggedItems::textsOf(*this, item, {kPath, kUrl, kText});
}

} // namespace MyPageJsonConverter
