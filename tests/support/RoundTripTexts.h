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
// and CRLF (readers turn them into LF), markup characters, and characters from every UTF-8 length
// including the edges of what XML allows.
const std::vector<NamedText>& roundTripTexts();

// Texts that XML cannot hold at all (NUL, other control characters XML 1.0 forbids, non-characters
// and bytes that are not UTF-8): a store must refuse them rather than cut them.
const std::vector<NamedText>& textsXmlCannotHold();

} // namespace testsupport
