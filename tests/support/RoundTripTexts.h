#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace testsupport {

// A text that stored data must give back byte for byte, with a name fit for a test name.
struct NamedText {
    std::string name;
    std::string text;
};

// Prints the name, so a parameterised test's listing stays readable and the same in every build.
std::ostream& operator<<(std::ostream& out, const NamedText& text);

// Texts that XML files are known to bend: white space only or at the ends (readers drop it), CR
// and CRLF (readers turn them into LF), markup characters, characters from every UTF-8 length
// including the edges of what XML allows, and the control characters and non-characters XML 1.0
// forbids as characters.
const std::vector<NamedText>& roundTripTexts();

// A text with no XML form that reads back (NUL, bytes that are not UTF-8) and what a store gives
// back for it: each such byte as U+FFFD, the rest as it was.
struct ReplacedText {
    std::string name;
    std::string text;
    std::string readBack;
};
std::ostream& operator<<(std::ostream& out, const ReplacedText& text);
const std::vector<ReplacedText>& textsWithoutAnXmlForm();

} // namespace testsupport
