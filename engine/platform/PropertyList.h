#pragma once

#include "engine/base/Data.h"
#include "engine/base/Value.h"

#include <optional>
#include <string>

namespace engine {

class Dictionary;
class Array;
class Ref;

// XML property lists (dict, array, string, integer, real, true, false; date and data elements are
// kept as their text). Binary property lists are refused. Malformed input, a root that is not of
// the asked kind, or nesting deeper than kMaxDepth gives nothing and one log line.
//
// The text of a key or of a string, number, date or data element is all of its text nodes, so a
// comment inside a value does not cut it; an element inside one is malformed.
//
// Reading into engine objects keeps every number as the String of its source text (the game's
// converters read them with a default); true and false become Bool objects. Reading into a
// ValueMap gives INTEGER for integers that fit 32 bits (longer ones, such as 11-digit ids, stay
// STRING with their digits), DOUBLE for reals and BOOLEAN for true and false.
class PropertyList {
public:
    static constexpr int kMaxDepth = 64;

    static bool isBinary(const Data& data);
    // True when the bytes parse as an XML property list whose root is a dictionary.
    static bool isXmlDictionary(const Data& data);

    // Autoreleased dictionary, or nullptr.
    static Dictionary* readDictionaryFromData(const Data& data);
    static Dictionary* readDictionaryFromFile(const std::string& fullPath);
    static Array* readArrayFromData(const Data& data);
    static Array* readArrayFromFile(const std::string& fullPath);

    static std::optional<ValueMap> readValueMapFromData(const Data& data);
    static std::optional<ValueMap> readValueMapFromFile(const std::string& fullPath);
    static std::optional<ValueVector> readValueVectorFromData(const Data& data);
    static std::optional<ValueVector> readValueVectorFromFile(const std::string& fullPath);

    // The XML text of a property list, an element a line without indentation (only programs read
    // these files), which gives every key and text back byte for byte: CR, and white space at
    // either end of a text, are written as character references, since XML readers turn CR into
    // LF and drop a text made only of white space; so are the control characters and U+FFFE and
    // U+FFFF, which XML 1.0 forbids as characters and which this reader reads back from their
    // references. NUL and bytes that are not UTF-8 have no form that reads back: each such byte is
    // written as U+FFFD, with one log line, so a server's text never costs a save. Objects other
    // than String, Integer, Float, Double, Bool, Array and Dictionary are written as empty strings
    // with a log line. (Always a text; kept optional for the callers.)
    static std::optional<std::string> toXml(const Dictionary* dictionary);
    static std::optional<std::string> toXml(const Array* array);
    static std::optional<std::string> toXml(const ValueMap& map);
    static std::optional<std::string> toXml(const ValueVector& vector);

    // Written atomically through FileUtils; false when the file could not be written or toXml gives
    // nothing, and then the file on disk is left as it was.
    static bool writeToFile(const Dictionary* dictionary, const std::string& fullPath);
    static bool writeToFile(const Array* array, const std::string& fullPath);
    static bool writeToFile(const ValueMap& map, const std::string& fullPath);
    static bool writeToFile(const ValueVector& vector, const std::string& fullPath);
};

} // namespace engine
