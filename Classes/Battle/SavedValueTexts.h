#pragma once

#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The two directions of a battle record's save file: values written as texts, and saved texts
// turned back into the typed values the record's set-up reads. Every saved value is a text, so a
// damaged or hand-edited file gives the set-up's defaults, never a wrong kind.
class SavedValueTexts {
public:
    // Each value as its text ("%d", "%f", "true"/"false" or the text itself) under its key.
    template <typename T>
    static void set(engine::Dictionary* data, std::initializer_list<std::pair<const char*, T>> values)
    {
        for (const auto& [key, value] : values) {
            data->setObject(DataConverter::toStringObject(value), key);
        }
    }

    // A float as "%f" when that text reads back as the same float, else with the nine significant
    // digits that always do: a fraction of an AT unit carried over a resume must come back whole,
    // or the resumed battle counts its waits a frame apart from the one that was saved.
    static DataConverter::NumberChars exactChars(float value) { return exactChars(value, 9); }
    // The same for a double, with the seventeen digits that read back as the same double.
    static DataConverter::NumberChars exactChars(double value) { return exactChars(value, 17); }
    template <typename T> static engine::String* exactText(T value)
    {
        return engine::String::create(exactChars(value).view());
    }
    // Whether the whole text reads as the value (std::from_chars reads as strtod does the texts
    // numberText writes, without the locale).
    template <typename T> static bool readsBackAs(std::string_view chars, T value)
    {
        T read{};
        const std::from_chars_result result = std::from_chars(chars.data(), chars.data() + chars.size(), read);
        return result.ec == std::errc() && read == value;
    }
    template <typename T> static bool readsBackAs(const engine::String* text, T value)
    {
        return readsBackAs(std::string_view(text->getString()), value);
    }

    // Each key of `from` as a value of type T (int, float, double or bool) in `to`; a key that
    // `from` lacks gives T's zero, or with onlyPresent is left out.
    template <typename T>
    static void copyAs(const engine::Dictionary* from, engine::Dictionary* to, std::initializer_list<const char*> keys,
                       bool onlyPresent)
    {
        for (const char* key : keys) {
            if (onlyPresent && !from->hasKey(key)) {
                continue;
            }
            to->setObject(typed<T>(from->objectForKey(key)), key);
        }
    }

    // Each key that `from` holds, the same object, into `to`.
    static void copyPresent(const engine::Dictionary* from, engine::Dictionary* to,
                            std::initializer_list<const char*> keys)
    {
        for (const char* key : keys) {
            if (engine::Ref* value = from->objectForKey(key)) {
                to->setObject(value, key);
            }
        }
    }

    template <typename T> static DataConverter::NumberChars exactChars(T value, int digits)
    {
        DataConverter::NumberChars text =
            DataConverter::numberChars(static_cast<double>(value), std::chars_format::fixed, 6);
        if (readsBackAs(text.view(), value)) {
            return text;
        }
        return DataConverter::numberChars(static_cast<double>(value), std::chars_format::general, digits);
    }

    // A new value object of type T read from a saved value (T's zero when it does not read).
    template <typename T> static engine::Ref* typed(const engine::Ref* value)
    {
        if constexpr (std::is_same_v<T, int>) {
            return engine::Integer::create(DataConverter::toInt(value, 0));
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::Float::create(DataConverter::toFloat(value, 0.0f));
        } else if constexpr (std::is_same_v<T, double>) {
            return engine::Double::create(DataConverter::toDouble(value, 0.0));
        } else {
            static_assert(std::is_same_v<T, bool>, "int, float, double or bool");
            return engine::Bool::create(DataConverter::toBool(value, false));
        }
    }
};
