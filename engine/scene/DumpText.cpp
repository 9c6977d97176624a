/*
 * Produces the text forms used in dump lines. pair and rect are built on number, so all of them
 * round alike; quoted masks first and escapes second.
 */
#include "engine/scene/DumpText.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string DumpText::number(float value)
{
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // A value such as -0.001 rounds to negative zero, which equals 0.0 and is replaced here by the
    // positive one.
    if (rounded == 0.0) {
        rounded = 0.0; // no "-0"
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    // Two decimals are always printed, so stripping stops at the point at the latest: 2.50 becomes
    // 2.5, and 10.00 becomes 10 rather than 1.
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string DumpText::pair(float a, float b)
{
    return "(" + number(a) + "," + number(b) + ")";
}

std::string DumpText::rect(const Rect& rect)
{
    return "(" + number(rect.origin.x) + "," + number(rect.origin.y) + "," + number(rect.size.width) + "," +
           number(rect.size.height) + ")";
}

namespace {

DumpText::TextMask g_textMask = nullptr;

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

} // namespace

void DumpText::setTextMask(TextMask mask)
{
    g_textMask = mask;
}

DumpText::TextMask DumpText::getTextMask()
{
    return g_textMask;
}

std::string DumpText::quoted(const std::string& given)
{
    // The mask sees the raw text, and whatever it returns is still escaped below.
    const std::string text = g_textMask != nullptr ? g_textMask(given) : given;
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are copied unchanged, which preserves UTF-8 text.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (isControl(byte)) {
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0F];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace engine
