#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Writes the XML text of a property list straight into one string: the header and the plist
// element, then the elements its caller gives, an element a line without indentation (the files
// are read by programs only). Texts are written so that PropertyList's reader gives them back byte
// for byte (see PropertyList::toXml). PropertyList writes its engine objects and values through
// it, and so can a caller holding its values in a form of its own, with the same bytes.
class PlistTextWriter {
public:
    PlistTextWriter();

    // <element>text</element>
    void text(const char* element, std::string_view text);
    // <element/>
    void empty(const char* element);
    // <element attributes>, with or without its line break.
    void open(const char* element, std::string_view attributes = {});
    void openLine(const char* element, std::string_view attributes = {});
    // </element>
    void close(const char* element);

    // Closes the plist element and gives the document. When bytes had to be written as U+FFFD,
    // logs one line naming the file the text is meant for (`fullPath`, when given).
    std::string finish(const std::string* fullPath);

private:
    void reference(unsigned codePoint);
    void escaped(std::string_view text);

    std::string _out;
    // How many bytes were written as U+FFFD.
    std::size_t _replaced = 0;
};

} // namespace engine
