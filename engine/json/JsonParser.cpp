#include "engine/json/JsonParser.h"

#include "engine/platform/Log.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* kTag = "JsonParser";

static_assert(std::numeric_limits<float>::is_iec559, "narrowing a huge double must give an infinity");

// Every node of one document. The root handed out shares ownership of the arena, and destroying it
// frees the nodes one after the other, so neither a deep nor a very long tree recurses.
struct NodeArena {
    std::vector<std::unique_ptr<JsonNode>> nodes;
};

// Tells, for a number that does not fit a double, whether it is tiny (then it is read as zero)
// rather than huge. Such a number lies hundreds of decades away from 1, so the decade of its first
// significant digit plus its exponent decides. The text has already passed the JSON grammar.
bool isBelowOne(std::string_view text)
{
    size_t i = (text.front() == '-') ? 1 : 0;
    long decade = 0;
    if (text[i] != '0') {
        size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++digits;
            ++i;
        }
        decade = static_cast<long>(digits) - 1;
    } else {
        ++i;
        if (i < text.size() && text[i] == '.') {
            ++i;
            decade = -1;
            while (i < text.size() && text[i] == '0') {
                --decade;
                ++i;
            }
        }
    }
    while (i < text.size() && text[i] != 'e' && text[i] != 'E') {
        ++i;
    }
    if (i == text.size()) {
        return decade < 0;
    }
    ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // The exponent is capped well beyond any double so that a very long one cannot overflow.
    long exponent = 0;
    for (; i < text.size(); ++i) {
        if (exponent < 100000000L) {
            exponent = exponent * 10 + (text[i] - '0');
        }
    }
    return decade + (negative ? -exponent : exponent) < 0;
}

// The double a number's text stands for, correctly rounded and independent of the C locale; false
// when it is too large for a double.
bool readDouble(std::string_view text, double& value)
{
    const char* end = text.data() + text.size();
    std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec == std::errc::result_out_of_range) {
        if (!isBelowOne(text)) {
            return false;
        }
        value = (text.front() == '-') ? -0.0 : 0.0;
        return true;
    }
    return result.ec == std::errc() && result.ptr == end;
}

// Truncation toward zero, saturated at the ends of the int range so that a large id stays positive.
int saturatedInt(double value)
{
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// The reader has already checked that strings are valid UTF-8 and that an escaped high surrogate is
// followed by a low one; an escaped low surrogate on its own still reaches us encoded as ED A0..BF.
bool holdsLoneSurrogate(const char* text, size_t length)
{
    for (size_t i = 0; i + 1 < length; ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xED && static_cast<unsigned char>(text[i + 1]) >= 0xA0) {
            return true;
        }
    }
    return false;
}

} // namespace

// Receives the reader's events and links one node per value into the tree. Returning false stops the
// reader; the reason is kept for the log line.
class JsonParser::TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonParser::TreeBuilder> {
public:
    explicit TreeBuilder(NodeArena& arena) : _arena(arena) {}

    const std::string& failure() const { return _failure; }

    bool Null() { return add(JsonNode::Kind::Null) != nullptr; }

    bool Bool(bool value)
    {
        JsonNode* node = add(value ? JsonNode::Kind::True : JsonNode::Kind::False);
        if (node == nullptr) {
            return false;
        }
        node->_intValue = value ? 1 : 0;
        return true;
    }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        double value = 0.0;
        if (!readDouble(std::string_view(text, length), value)) {
            return fail("number too large for a double");
        }
        JsonNode* node = add(JsonNode::Kind::Number);
        if (node == nullptr) {
            return false;
        }
        node->_text.assign(text, length);
        node->_doubleValue = value;
        node->_floatValue = static_cast<float>(value);
        node->_intValue = saturatedInt(value);
        return true;
    }

    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        if (holdsLoneSurrogate(text, length)) {
            return fail("string holds an unpaired surrogate");
        }
        JsonNode* node = add(JsonNode::Kind::String);
        if (node == nullptr) {
            return false;
        }
        node->_text.assign(text, length);
        return true;
    }

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (holdsLoneSurrogate(text, length)) {
            return fail("member name holds an unpaired surrogate");
        }
        _pendingName.assign(text, length);
        return true;
    }

    bool StartObject() { return open(JsonNode::Kind::Object); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(JsonNode::Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    // The reader only reports numbers through RawNumber with the flags parse() uses; any other event
    // would mean those flags changed, so it is refused rather than silently dropped.
    bool Default() { return fail("unexpected number event"); }

private:
    bool fail(std::string reason)
    {
        _failure = std::move(reason);
        return false;
    }

    // Makes a node of the given kind and hangs it under the innermost open container (or makes it
    // the root), taking the member name read just before it when that container is an object.
    JsonNode* add(JsonNode::Kind kind)
    {
        _arena.nodes.push_back(std::unique_ptr<JsonNode>(new JsonNode()));
        JsonNode* node = _arena.nodes.back().get();
        node->_kind = kind;
        if (_open.empty()) {
            return node;
        }
        JsonNode* parent = _open.back();
        if (parent->_size == std::numeric_limits<int>::max()) {
            fail("container with too many members");
            return nullptr;
        }
        if (parent->_kind == JsonNode::Kind::Object) {
            node->_hasName = true;
            node->_name = std::move(_pendingName);
            _pendingName.clear();
        }
        if (_lastChild.back() == nullptr) {
            parent->_child = node;
        } else {
            _lastChild.back()->_next = node;
        }
        _lastChild.back() = node;
        ++parent->_size;
        return node;
    }

    bool open(JsonNode::Kind kind)
    {
        if (_open.size() >= static_cast<size_t>(kMaxDepth)) {
            return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        JsonNode* node = add(kind);
        if (node == nullptr) {
            return false;
        }
        _open.push_back(node);
        _lastChild.push_back(nullptr);
        return true;
    }

    bool close()
    {
        _open.pop_back();
        _lastChild.pop_back();
        return true;
    }

    NodeArena& _arena;
    std::vector<JsonNode*> _open;
    std::vector<JsonNode*> _lastChild;
    std::string _pendingName;
    std::string _failure;
};

std::shared_ptr<const JsonNode> JsonParser::parse(std::string_view text)
{
    auto arena = std::make_shared<NodeArena>();
    TreeBuilder builder(*arena);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
    if (result.IsError()) {
        const char* reason =
            builder.failure().empty() ? rapidjson::GetParseError_En(result.Code()) : builder.failure().c_str();
        Log::writef(LogLevel::Warning, kTag, "JSON text rejected at byte %zu: %s", result.Offset(), reason);
        return nullptr;
    }
    // The reader takes a NUL byte for the end of the text, so it stops early at an embedded one.
    if (stream.Tell() != text.size()) {
        Log::writef(LogLevel::Warning, kTag, "JSON text rejected at byte %zu: NUL byte after the value", stream.Tell());
        return nullptr;
    }
    const JsonNode* root = arena->nodes.front().get();
    return std::shared_ptr<const JsonNode>(std::move(arena), root);
}

} // namespace engine
