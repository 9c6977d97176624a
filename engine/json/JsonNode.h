#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One value of a parsed JSON document, as the skeletal runtime's small JSON tree lays it out: a
// container's members hang from `child` and are chained through `next` in document order. Nodes are
// made only by JsonParser and never change afterwards; the whole tree is owned by the root that
// JsonParser::parse returns, so every pointer and text handed out here is valid exactly as long as
// that root.
//
// What each kind of node holds:
// - False, True, Null: no text; integer value 1 for True, 0 otherwise; float value 0.
// - Number: text is the number exactly as written in the document ("11101110103", "-1.5e3"), so a
//   caller can still read ids that no 32-bit or floating value holds exactly. doubleValue() is the
//   correctly rounded double; floatValue() is that double narrowed to float (beyond float's range it
//   becomes an infinity); intValue() is the double truncated toward zero and saturated to the int
//   range, so 2.9 gives 2, -2.9 gives -2 and 11101110103 gives 2147483647 (an out-of-range value
//   keeps its sign instead of wrapping, which is what the phones' processors do when converting).
// - String: text is the decoded string (escapes resolved, \u escapes written as UTF-8); integer and
//   float values 0.
// - Array, Object: size() is the number of children; no text; integer and float values 0.
// Object members have a name (possibly empty); array elements and the root have none.
//
// Layout: a document is one block holding its nodes in document order (a container is followed by
// its whole subtree) and its own copy of the text, which strings, names and numbers are views of.
// A node is six 32-bit words: a reply of a few megabytes has hundreds of thousands of values, and
// their size is most of the document's memory. Numbers keep only their text; their values are read
// from it when asked for.
class JsonNode {
public:
    enum class Kind : int { False = 0, True = 1, Null = 2, Number = 3, String = 4, Array = 5, Object = 6 };

    // A text of the document (a string, a number's source, a member name): a view into the
    // document's own copy of the text, which still turns into a std::string where one is wanted.
    class Text : public std::string_view {
    public:
        Text() = default;
        Text(std::string_view view) : std::string_view(view) {}
        operator std::string() const { return std::string(data(), size()); }
    };

    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;
    ~JsonNode() = default;

    const JsonNode* next() const { return _next == 0 ? nullptr : this + _next; }
    const JsonNode* child() const { return _size == 0 || !isContainer() ? nullptr : this + 1; }
    Kind kind() const { return static_cast<Kind>(_kind); }
    int size() const { return isContainer() ? static_cast<int>(_size) : 0; }
    // Empty for anything but a string or a number.
    Text text() const
    {
        const Kind k = kind();
        if (k != Kind::String && k != Kind::Number) {
            return {};
        }
        return std::string_view(documentText() + _textOffset, _size);
    }
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool hasName() const { return _hasName != 0; }
    // Empty for a node that is no object member.
    Text name() const { return _hasName == 0 ? Text() : Text(std::string_view(documentText() + _nameOffset, _nameLength)); }

    // The first child whose name equals `name` when ASCII letters are compared without regard to
    // case (other bytes must match exactly); null when there is none, and always for a node that is
    // not an object.
    const JsonNode* getItem(std::string_view name) const;

    // The index-th child (0 is the first); null for a negative index or one at or beyond size().
    // Constant time when no child is a non-empty container, else a walk along the siblings.
    const JsonNode* getItemAt(int index) const;

    // The text of the member `name` when it is a string; the default when the member is missing or
    // of any other kind (numbers, null and containers included).
    std::string_view getString(std::string_view name, std::string_view defaultValue) const;

    // The integer value of the member `name` as described above (so 1 for true and 0 for a string);
    // the default only when the member is missing.
    int getInt(std::string_view name, int defaultValue) const;

    // The float value of the member `name` as described above; the default only when it is missing.
    float getFloat(std::string_view name, float defaultValue) const;

private:
    friend class JsonParser;

    // What the document's block starts with, just before the root node.
    struct BlockHeader {
        const char* text;
    };

    JsonNode() = default;

    // The double a number's text stands for, correctly rounded and independent of the C locale;
    // false when it is too large for a double (one too small becomes zero). The text has passed the
    // JSON grammar.
    static bool readNumber(std::string_view text, double& value);

    bool isContainer() const
    {
        return _kind == static_cast<std::uint32_t>(Kind::Array) || _kind == static_cast<std::uint32_t>(Kind::Object);
    }
    // The document's copy of the text, found through the node's position in the block.
    const char* documentText() const { return (reinterpret_cast<const BlockHeader*>(this - _index) - 1)->text; }

    // Position in the document's node array (the root is 0).
    std::uint32_t _index = 0;
    // Distance to the next sibling in nodes; 0 for the last child and the root.
    std::uint32_t _next = 0;
    // Strings and numbers: where the text starts in the document's text. Containers: the number of
    // nodes of the subtree, the container included.
    std::uint32_t _textOffset = 0;
    // Strings and numbers: the text's length. Containers: the number of children.
    std::uint32_t _size = 0;
    std::uint32_t _nameOffset = 0;
    std::uint32_t _nameLength : 28 = 0;
    std::uint32_t _kind : 3 = static_cast<std::uint32_t>(Kind::Null);
    std::uint32_t _hasName : 1 = 0;
};

} // namespace engine
