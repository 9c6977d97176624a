/*
 * Turns integers, decimals and flags into texts for the sink's own text(), so that a subclass has
 * just one kind of value to store.
 */
#include "Core/Save/SaveValueSink.h"

#include "Core/Json/DataConverter.h"

#include <charconv>

void SaveValueSink::integer(std::string_view key, long long value)
{
    text(key, DataConverter::numberChars(value).view());
}

void SaveValueSink::decimal(std::string_view key, double value)
{
    // 1.5 becomes "1.500000".
    text(key, DataConverter::numberChars(value, std::chars_format::fixed, 6).view());
}

void SaveValueSink::flag(std::string_view key, bool value)
{
    text(key, value ? "true" : "false");
}
