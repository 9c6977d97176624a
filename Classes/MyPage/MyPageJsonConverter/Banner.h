#pragma once

#include "Core/Json/KWJSONConverter.h"

namespace engine {
class Dictionary;
} // namespace engine

class KWJSON;

namespace MyPageJsonConverter {

// The banner board of the home page. Its marker also tells the banner list a caption the server
// left out.
class Banner : public KWJSONConverter {
public:
    static constexpr const char* kList = "list";
    static constexpr const char* kPath = "path";
    static constexpr const char* kUrl = "url";
    static constexpr const char* kText = "text";

    ENGINE_CREATE_FUNC(Banner)

    // "pos_x", "pos_y", "pos_type", "width", "height", "scale", "scale_img", "interval",
    // "navi_width", "navi_height", "navi_scale" as texts and "list": one banner dictionary per
    // element, in array order (empty without a list). An empty dictionary for no document.
    engine::Dictionary* banners(KWJSON* board);
    // "path", "url" and "text", each the marker when the member lacks it.
    engine::Dictionary* listItem(KWJSON* item);
};

} // namespace MyPageJsonConverter
