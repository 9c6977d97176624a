#pragma once

#include <string>
#include <string_view>

namespace engine {

// One value of a parsed JSON document, as the skeletal runtime's small JSON tree lays it out: a
// container's members hang from `child` and are chained through `next` in document order. Nodes are
// made only by JsonParser and never change afterwards; the whole tree is owned by the root that
// JsonParser::parse returns, so every pointer handed out here is valid exactly as long as that root.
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
class JsonNode {
public:
    enum class Kind : int { False = 0, True = 1, Null = 2, Number = 3, String = 4, Array = 5, Object = 6 };

    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;
    ~JsonNode() = default;

    const JsonNode* next() const { return _next; }
    const JsonNode* child() const { return _child; }
    Kind kind() const { return _kind; }
    int size() const { return _size; }
    const std::string& text() const { return _text; }
    int intValue() const { return _intValue; }
    float floatValue() const { return _floatValue; }
    double doubleValue() const { return _doubleValue; }
    bool hasName() const { return _hasName; }
    const std::string& name() const { return _name; }

    // The first child whose name equals `name` when ASCII letters are compared without regard to
    // case (other bytes must match exactly); null when there is none, and always for a node that is
    // not an object.
    const JsonNode* getItem(std::string_view name) const;

    // The index-th child (0 is the first); null for a negative index or one at or beyond size().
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

    JsonNode() = default;

    JsonNode* _next = nullptr;
    JsonNode* _child = nullptr;
    Kind _kind = Kind::Null;
    int _size = 0;
    std::string _text;
    int _intValue = 0;
    float _floatValue = 0.0f;
    double _doubleValue = 0.0;
    bool _hasName = false;
    std::string _name;
};

} // namespace engine
