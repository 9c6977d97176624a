#pragma once

#include "Core/Json/KWJSONConverter.h"

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class KWJSON;

namespace MyPageJsonConverter {

// The login bonuses of the day, shown one after another: each with its day, title picture, text
// and stamp sheets.
class LoginBonus : public KWJSONConverter {
public:
    static constexpr const char* kDay = "day";
    static constexpr const char* kTitle = "title";
    static constexpr const char* kText = "text";
    static constexpr const char* kSheets = "sheets";

    ENGINE_CREATE_FUNC(LoginBonus)

    // One bonus dictionary per element, in array order; an empty array for no document.
    engine::Array* bonuses(KWJSON* list);
    // "day", "title" and "text" as texts (the marker when missing) and "sheets": one array per
    // sheet of its item picture paths as texts. An element that is not a text, or an empty, "NULL"
    // or "null" text, is the marker; a sheet that is not an array is an empty sheet. No "sheets"
    // gives an empty list.
    engine::Dictionary* bonus(KWJSON* item);
};

} // namespace MyPageJsonConverter
