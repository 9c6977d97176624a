/*
 * Writes and reads form fields with a narrow escape set that encodeValue and decodeValue share
 * through needsEscape, so the two stay inverse. appendField builds bodies field by field after
 * checking the key, and hasField and withoutField find fields again by exact key. The functions
 * keep no state; bodies belong to the caller.
 */
#include "Connection/FormEncoding.h"

#include "Core/Url/KWUriParser.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kTag = "FormEncoding";

bool needsEscape(char c)
{
    // '%' has to be in the set: a value that already holds "%26" goes out as "%2526" and so does
    // not come back as "&".
    return c == '%' || c == '&' || c == '#' || FormEncoding::isControlCharacter(c);
}

bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

bool FormEncoding::isControlCharacter(char c)
{
    // Where char is signed, bytes from 0x80 up are negative and would compare as below 0x20, so
    // UTF-8 text would be escaped.
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool FormEncoding::isValidKey(std::string_view key)
{
    for (char c : key) {
        if (c == '&' || c == '=' || c == '?' || c == '#' || c == '%' || isControlCharacter(c)) {
            return false;
        }
    }
    return true;
}

std::string FormEncoding::encodeValue(std::string_view value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (!needsEscape(c)) {
            out += c;
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        out += '%';
        // The high four bits give the first digit and the low four the second: '&' is 0x26 and
        // becomes "%26".
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

std::string FormEncoding::decodeValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check leaves a cut-off escape such as "%2" at the end as plain text.
        if (text[i] == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
            char decoded = KWUriParser::hexToChar(text[i + 1], text[i + 2]);
            // Only what encodeValue writes is read back, so any other escape keeps its own text.
            if (needsEscape(decoded)) {
                out += decoded;
                // Skips the two digits, so decoded output is not decoded again: "%2541" gives
                // "%41", not "A".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool FormEncoding::acceptKey(std::string_view key, std::string_view what)
{
    if (isValidKey(key)) {
        return true;
    }
    // The key is shown in wire form, so the log line itself stays one line.
    engine::Log::warning(kTag, std::string(what) + ": refused the key '" + encodeValue(key) +
                                   "', which holds '&', '=', '?', '#', '%' or a control character");
    return false;
}

bool FormEncoding::appendField(std::string& body, std::string_view key, std::string_view value, bool withSeparator)
{
    if (!acceptKey(key, "form field")) {
        return false;
    }
    if (withSeparator) {
        body += '&';
    }
    body.append(key);
    body += '=';
    body += encodeValue(value);
    return true;
}

std::string FormEncoding::withoutField(std::string_view body, std::string_view key)
{
    std::string kept;
    bool first = true;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view field = body.substr(start, end - start);
        // The '=' check makes the match exact: removing "ver" from "server=1&ver=2&ver_mst=3"
        // leaves "server=1&ver_mst=3".
        const bool named = field.size() > key.size() && field.substr(0, key.size()) == key && field[key.size()] == '=';
        if (!named) {
            kept += first ? "" : "&";
            kept += field;
            first = false;
        }
        start = end + 1;
    }
    return kept;
}

bool FormEncoding::hasField(std::string_view body, std::string_view key)
{
    std::string needle = std::string(key) + "=";
    // Goes on after a false hit: in "server=1&ver=2" the needle "ver=" is first found at 3, after
    // an 'r', and then at 9, after the '&'.
    for (std::size_t at = body.find(needle); at != std::string_view::npos; at = body.find(needle, at + 1)) {
        if (at == 0 || body[at - 1] == '&') {
            return true;
        }
    }
    return false;
}
