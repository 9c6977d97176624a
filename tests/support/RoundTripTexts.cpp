/*
 * Holds two fixed tables of sample strings: those a store must return unchanged, and those it
 * returns with bytes replaced. The accessors hand out references to function-local statics, built
 * on the first call and shared by later ones, and the stream operators print an entry's name in
 * place of its raw bytes.
 */
#include "support/RoundTripTexts.h"

#include <ostream>

namespace testsupport {

std::ostream& operator<<(std::ostream& out, const NamedText& text)
{
    return out << text.name;
}

const std::vector<NamedText>& roundTripTexts()
{
    // The entries are built from C strings, which end at the first NUL; a text that holds a NUL
    // needs an explicit length, as in the other table.
    static const std::vector<NamedText> texts = {
        {"Empty", ""},
        {"OneSpace", " "},
        {"Spaces", "   "},
        {"LeadingSpaces", "  lead"},
        {"TrailingSpaces", "trail  "},
        {"OnlyTab", "\t"},
        {"Tabs", "\ta\tb\t"},
        {"OnlyLf", "\n"},
        {"Lf", "one\ntwo\n"},
        {"OnlyCr", "\r"},
        {"Cr", "one\rtwo"},
        {"OnlyCrLf", "\r\n"},
        {"CrLf", "one\r\ntwo\r\n"},
        {"MixedWhiteSpace", " \t\r\n mid \r\n\t "},
        {"Markup", "&<>"},
        {"EntityLookalike", "&amp; &#32; &#13;"},
        {"Quotes", "\"'"},
        {"CdataEnd", "]]>"},
        {"Unicode", "caf\xC3\xA9 \xE3\x81\x82 \xF0\x9F\x98\x80"},
        // DEL, U+D7FF, U+E000, U+FFFD and U+10FFFF: the edges of the characters XML allows.
        {"XmlRangeEdges", "\x7F\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
        // What XML 1.0 forbids as characters but a server's text may hold: written as references.
        {"Control01", "a\x01"},
        {"VerticalTab", "a\x0B"},
        {"FormFeed", "a\x0C"},
        {"EscapeSequence", "\x1B[2J"},
        {"Control1F", "\x1F"},
        {"AllControls", "\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x0F\x10\x11\x12\x13\x14\x15\x16"
                        "\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F"},
        {"NonCharacterFFFE", "\xEF\xBF\xBE"},
        {"NonCharacterFFFF", "\xEF\xBF\xBF"},
    };
    return texts;
}

std::ostream& operator<<(std::ostream& out, const ReplacedText& text)
{
    return out << text.name;
}

const std::vector<ReplacedText>& textsWithoutAnXmlForm()
{
    // U+FFFD in UTF-8. It must be declared before the table, whose entries are built from it.
    static const std::string r = "\xEF\xBF\xBD";
    // One replacement stands for one bad byte, not for one bad sequence: the three-byte surrogate
    // gives three. A text with a NUL passes its full length, as "before", NUL and "after" make 6 +
    // 1 + 5 = 12; a shorter count would cut the text.
    static const std::vector<ReplacedText> texts = {
        {"Nul", std::string("before\0after", 12), "before" + r + "after"},
        {"OnlyNul", std::string(1, '\0'), r},
        {"Surrogate", "\xED\xA0\x80", r + r + r},
        {"BadContinuation", "\xC3\x28", r + "("},
        {"TruncatedSequence", "\xE3\x81", r + r},
        {"Overlong", "\xC0\xAF", r + r},
        {"LoneContinuation", "\x80", r},
        {"BeyondUnicode", "\xF4\x90\x80\x80", r + r + r + r},
        {"AmongGoodText", std::string("caf\xC3\xA9\x01\0\xFF!", 9), "caf\xC3\xA9\x01" + r + r + "!"},
    };
    return texts;
}

} // namespace testsupport
