#pragma once

#include "Core/Json/KWJSONConverter.h"

namespace engine {
class Dictionary;
} // namespace engine

class KWJSON;

namespace MyPageJsonConverter {

// The server-driven buttons of the home page: an object whose member names are the buttons' tags.
class Button : public KWJSONConverter {
public:
    static constexpr const char* kUrl = "url";
    static constexpr const char* kPath = "path";
    static constexpr const char* kBadge = "badge";
    static constexpr const char* kPosX = "pos_x";
    static constexpr const char* kPosY = "pos_y";
    static constexpr const char* kPosType = "pos_type";
    static constexpr const char* kScale = "scale";
    static constexpr const char* kText = "text";
    static constexpr const char* kVisible = "visible";

    ENGINE_CREATE_FUNC(Button)

    // One button dictionary per named member, stored under the member's name; members without a
    // name (the elements of an array) give nothing. An empty dictionary for no document.
    engine::Dictionary* all(KWJSON* buttons);
    // "url", "path", "badge", "pos_x", "pos_y", "pos_type", "scale", "text" and "visible", in that
    // order, each the marker when the member lacks it.
    engine::Dictionary* item(KWJSON* button);
};

} // namespace MyPageJsonConverter
