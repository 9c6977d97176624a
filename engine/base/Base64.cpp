/*
 * Turns bytes into Base64 text and back by moving 24 bits at a time between three bytes and four
 * six-bit characters. Encoding handles the full groups in a loop and then pads a remainder of one
 * or two bytes. Decoding collects characters into a quartet and writes its bytes when four are
 * present. Each failure leaves through reject, which logs and gives the empty optional, so a
 * caller never receives partly decoded bytes.
 */
#include "engine/base/Base64.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Base64";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The six-bit value of an alphabet character, or -1.
int sextet(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Compares with fixed characters, so the result does not depend on the locale as that of
// std::isspace does.
bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::optional<std::vector<unsigned char>> reject(const char* reason, size_t offset)
{
    Log::writef(LogLevel::Warning, kTag, "base64 text rejected at offset %zu: %s", offset, reason);
    return std::nullopt;
}

} // namespace

std::string Base64::encode(const unsigned char* data, size_t length)
{
    std::string out;
    if (data == nullptr) {
        return out;
    }
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // The first byte takes the top bits. The bytes 0x4D 0x61 0x6E split into 19, 22, 5 and 46,
        // which gives "TWFu".
        unsigned group = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(group >> 18) & 0x3F];
        out += kAlphabet[(group >> 12) & 0x3F];
        out += kAlphabet[(group >> 6) & 0x3F];
        out += kAlphabet[group & 0x3F];
    }
    size_t rest = length - i;
    if (rest == 0) {
        return out;
    }
    // One or two bytes are left, and the missing low bits stay zero as decode demands. The single
    // byte 0x4D gives 19 and 16, hence "TQ==".
    unsigned group = data[i] << 16;
    if (rest == 2) {
        group |= data[i + 1] << 8;
    }
    out += kAlphabet[(group >> 18) & 0x3F];
    out += kAlphabet[(group >> 12) & 0x3F];
    out += (rest == 2) ? kAlphabet[(group >> 6) & 0x3F] : '=';
    out += '=';
    return out;
}

std::string Base64::encode(std::string_view bytes)
{
    return encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::optional<std::vector<unsigned char>> Base64::decode(std::string_view text)
{
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    unsigned quartet[4] = {0, 0, 0, 0};
    int filled = 0;
    int padding = 0;
    bool finished = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (isAsciiSpace(c)) {
            continue;
        }
        if (finished) {
            return reject("data after the padding", i);
        }
        if (c == '=') {
            // Padding stands only in the last two places of a group that already holds two characters.
            if (filled < 2) {
                return reject("misplaced padding", i);
            }
            ++padding;
            // Padding fills its place with zero bits, so the group is put together in the same way
            // with or without it.
            quartet[filled++] = 0;
        } else {
            int value = sextet(c);
            if (value < 0) {
                return reject("character outside the alphabet", i);
            }
            // Catches a character after "=" inside the same group, as in "TQ=A"; the finished flag
            // catches one in a later group.
            if (padding > 0) {
                return reject("data after the padding", i);
            }
            quartet[filled++] = static_cast<unsigned>(value);
        }
        if (filled < 4) {
            continue;
        }
        // A canonical encoder leaves the bits that the padding cuts off at zero; other bits would
        // mean the text was damaged or made by something else.
        if ((padding == 1 && (quartet[2] & 0x03) != 0) || (padding == 2 && (quartet[1] & 0x0F) != 0)) {
            return reject("non-zero bits before the padding", i);
        }
        unsigned group = (quartet[0] << 18) | (quartet[1] << 12) | (quartet[2] << 6) | quartet[3];
        out.push_back(static_cast<unsigned char>(group >> 16));
        if (padding < 2) {
            out.push_back(static_cast<unsigned char>((group >> 8) & 0xFF));
        }
        if (padding < 1) {
            out.push_back(static_cast<unsigned char>(group & 0xFF));
        }
        finished = padding > 0;
        filled = 0;
    }
    // A group was begun but not completed: "TWE" without its "=" ends here with filled at 3.
    if (filled != 0) {
        return reject("length is not a multiple of four", text.size());
    }
    return out;
}

} // namespace engine
