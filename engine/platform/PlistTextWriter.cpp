#include "engine/platform/PlistTextWriter.h"

#include "engine/platform/Log.h"

#include <string>

namespace engine {
namespace {

constexpr const char* kTag = "PropertyList";
constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The byte count of the well-formed UTF-8 sequence at text[pos] (no overlong form, no surrogate,
// nothing beyond U+10FFFF), or 0 when the bytes there are not one.
std::size_t utf8LengthAt(std::string_view text, std::size_t pos)
{
    auto byte = [&](std::size_t i) -> unsigned {
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u;
    };
    auto within = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return within(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 would start overlong forms below A0, ED the surrogates from A0 on.
        bool second = within(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF);
        return second && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bool second = within(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF);
        return second && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// U+FFFE and U+FFFF, which XML 1.0 forbids as characters.
bool isNonCharacter(std::string_view sequence)
{
    return sequence.size() == 3 && sequence[0] == '\xEF' && sequence[1] == '\xBF' &&
           static_cast<unsigned char>(sequence[2]) >= 0xBE;
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

} // namespace

// The writer: the document straight into one string, an element a line without indentation (the
// files are read by programs only), texts written so that our reader gives them back byte for
// byte. Readers drop a text that is only white space, and every reader turns CR and CRLF into LF,
// so every CR, and the white space at either end of a text, is written as a character reference.
// So are the control characters and the two non-characters XML 1.0 forbids as characters (a
// server's text may hold them): the reader turns the references back into them. Only NUL, which
// ends a text for the reader, and bytes that are not UTF-8 have no escape that reads back; each
// such byte is written as U+FFFD, and the writer notes that it did.
PlistTextWriter::PlistTextWriter()
{
    _out.append(kHeader);
    openLine("plist", " version=\"1.0\"");
}

void PlistTextWriter::text(const char* element, std::string_view text)
{
    open(element);
    escaped(text);
    close(element);
}

void PlistTextWriter::empty(const char* element)
{
    _out += '<';
    _out += element;
    _out += "/>\n";
}

void PlistTextWriter::open(const char* element, std::string_view attributes)
{
    _out += '<';
    _out += element;
    _out += attributes;
    _out += '>';
}

void PlistTextWriter::openLine(const char* element, std::string_view attributes)
{
    open(element, attributes);
    _out += '\n';
}

void PlistTextWriter::close(const char* element)
{
    _out += "</";
    _out += element;
    _out += ">\n";
}

std::string PlistTextWriter::finish(const std::string* fullPath)
{
    close("plist");
    if (_replaced > 0) {
        Log::writef(LogLevel::Warning, kTag, "%s%s: %zu byte(s) of NUL or of text that is not UTF-8 written as U+FFFD",
                    fullPath ? "writing " : "property list", fullPath ? fullPath->c_str() : "", _replaced);
    }
    return std::move(_out);
}

void PlistTextWriter::reference(unsigned codePoint)
{
    _out += "&#";
    _out += std::to_string(codePoint);
    _out += ';';
}

void PlistTextWriter::escaped(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && isWhiteSpace(text[first])) {
        ++first;
    }
    std::size_t end = text.size();
    while (end > first && isWhiteSpace(text[end - 1])) {
        --end;
    }
    std::size_t run = 0; // start of the bytes not yet written
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Printable ASCII other than the markup characters goes out as it is.
        if (c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>' && (c != ' ' || (i >= first && i < end))) {
            ++i;
            continue;
        }
        const std::size_t length = utf8LengthAt(text, i);
        const bool inside = i >= first && i < end;
        if ((length > 1 && !isNonCharacter(text.substr(i, length))) || ((c == '\n' || c == '\t') && inside)) {
            i += length;
            continue;
        }
        _out.append(text.substr(run, i - run));
        if (c == '&') {
            _out += "&amp;";
        } else if (c == '<') {
            _out += "&lt;";
        } else if (c == '>') {
            _out += "&gt;";
        } else if (length == 1 && c != 0) {
            reference(c);
        } else if (length == 3) {
            reference(0xFFFE + (static_cast<unsigned char>(text[i + 2]) - 0xBE));
        } else {
            _out.append(kReplacementCharacter);
            ++_replaced;
        }
        i += length == 0 ? 1 : length;
        run = i;
    }
    _out.append(text.substr(run));
}

} // namespace engine
