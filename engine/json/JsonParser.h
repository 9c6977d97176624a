#pragma once

#include "engine/json/JsonNode.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace engine {

// Turns JSON text into a JsonNode tree. The text must be one JSON value (RFC 8259) in UTF-8, with
// nothing but white space around it; any value may be the root. The parser is RapidJSON's SAX reader
// working in place on the document's own copy of the text, so strings and names are decoded where
// they stand and the tree keeps views of them, and numbers reach the tree as their source text (see
// JsonNode for the values derived from it). Nesting is refused beyond kMaxDepth before the reader
// goes deeper, which bounds its recursion.
//
// Rejected, with no tree and one warning naming the byte offset and the reason: empty or blank text,
// anything that is not JSON (comments, trailing commas, single quotes, NaN, a NUL byte or other data
// after the value), bytes that are not valid UTF-8, a string or member name holding a surrogate code
// point that is not part of a pair (whether written as an escape or not), a number too large for a
// double (one too small becomes zero), and containers nested deeper than kMaxDepth. The text itself
// is never logged, since server replies carry credentials.
class JsonParser {
public:
    // Arrays and objects may nest this deep; the root container counts as level 1.
    static constexpr int kMaxDepth = 512;

    // The root of the tree, which owns every node below it; null when the text is rejected.
    static std::shared_ptr<const JsonNode> parse(std::string_view text);

private:
    class TreeBuilder;
    struct DocumentBlock;
    struct Attempt;

    static Attempt build(std::string_view text, std::size_t capacity);
};

} // namespace engine
