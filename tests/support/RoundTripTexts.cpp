#include "support/RoundTripTexts.h"

#include <ostream>

namespace testsupport {

std::ostream& operator<<(std::ostream& out, const NamedText& text)
{
    return out << text.name;
}

const std::vector<NamedText>& roundTripTexts()
{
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
    };
    return texts;
}

const std::vector<NamedText>& textsXmlCannotHold()
{
    static const std::vector<NamedText> texts = {
        {"Nul", std::string("before\0after", 12)},
        {"OnlyNul", std::string(1, '\0')},
        {"Control01", "a\x01"},
        {"VerticalTab", "a\x0B"},
        {"FormFeed", "a\x0C"},
        {"Control1F", "\x1F"},
        {"NonCharacterFFFE", "\xEF\xBF\xBE"},
        {"NonCharacterFFFF", "\xEF\xBF\xBF"},
        {"Surrogate", "\xED\xA0\x80"},
        {"BadContinuation", "\xC3\x28"},
        {"TruncatedSequence", "\xE3\x81"},
        {"Overlong", "\xC0\xAF"},
        {"LoneContinuation", "\x80"},
        {"BeyondUnicode", "\xF4\x90\x80\x80"},
    };
    return texts;
}

} // namespace testsupport
