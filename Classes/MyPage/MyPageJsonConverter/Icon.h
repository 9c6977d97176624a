#pragma once

#include "Core/Json/KWJSONConverter.h"

namespace engine {
class Dictionary;
} // namespace engine

class KWJSON;

namespace MyPageJsonConverter {

// The server-driven icons of the home page: an object keyed by tag, like the buttons.
class Icon : public KWJSONConverter {
public:
    static constexpr const char* kPath = "path";
    static constexpr const char* kScale = "scale";
    static constexpr const char* kVisible = "visible";

    ENGINE_CREATE_FUNC(Icon)

    // One icon dictionary per named member, stored under the member's name; an empty dictionary for
    // no document.
    engine::Dictionary* all(KWJSON* icons);
    // "path", "scale" and "visible", each the marker when the member lacks it.
    engine::Dictionary* item(KWJSON* icon);
};

} // namespace MyPageJsonConverter
