#include "engine/json/JsonParser.h"

#include "engine/platform/Log.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* kTag = "JsonParser";

} // namespace

// One document: its node array (after the header naming the text) and its copy of the text. The
// root handed out shares ownership of both; nodes are trivially destructible, so freeing is two
// deletes whatever the depth or length of the tree.
struct JsonParser::DocumentBlock {
    std::unique_ptr<std::byte[]> bytes;
    std::unique_ptr<char[]> text;
};

namespace {

// 0x80 in every byte of the word that equals `c`, 0 elsewhere.
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;

std::uint64_t bytesEqual(std::uint64_t word, unsigned char c)
{
    const std::uint64_t x = word ^ (kOnes * c);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned hexValue(char c)
{
    if (c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence starting at text[i] (a byte of 0x80 or more); 0
// when it is not one: overlong forms, surrogate code points and values beyond U+10FFFF included.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto at = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    const unsigned char lead = at(0);
    if (lead >= 0xC2 && lead <= 0xDF) {
        return isContinuation(at(1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return at(1) >= low && at(1) <= high && isContinuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return at(1) >= low && at(1) <= high && isContinuation(at(2)) && isContinuation(at(3)) ? 4 : 0;
    }
    return 0;
}

// What one pass over the text learns before the parser runs: whether its bytes are valid UTF-8 and
// its \u escapes pair their surrogates (the reader checks that a high surrogate is followed by a low
// one, not that a low one is preceded by a high one), and an upper bound of the values it holds,
// which sizes the node array once. Eight bytes are looked at a time while they are plain ASCII, and
// the same pass copies them to the document's copy of the text, so the text is read only once.
struct TextScan {
    std::size_t maxValues = 1;
    std::size_t failedAt = 0;
    const char* failure = nullptr;

    TextScan(std::string_view text, char* copy)
    {
        // A value is a container's first member or follows a comma, so there are at most one more
        // values than commas and opening brackets; counting them inside strings too only loosens it.
        std::size_t separators = 0;
        // Where the last high-surrogate escape ended, so a low one can tell whether it is paired.
        std::size_t highEnd = std::string_view::npos;
        std::size_t i = 0;
        // Bytes before this are copied.
        std::size_t copied = 0;
        const std::size_t n = text.size();
        while (i < n) {
            if (copied < i) {
                std::memcpy(copy + copied, text.data() + copied, i - copied);
                copied = i;
            }
            if (i + 8 <= n) {
                std::uint64_t word;
                std::memcpy(&word, text.data() + i, sizeof(word));
                std::memcpy(copy + i, &word, sizeof(word));
                copied = std::max(copied, i + 8);
                if ((word & ~kLow7) == 0 && bytesEqual(word, '\\') == 0) {
                    // The marks are the top bits of bytes; the multiplication adds them up in the top byte.
                    const std::uint64_t marks = bytesEqual(word, ',') | bytesEqual(word, '[') | bytesEqual(word, '{');
                    separators += static_cast<std::size_t>(((marks >> 7) * kOnes) >> 56);
                    i += 8;
                    continue;
                }
            }
            const std::size_t wordEnd = std::min(n, i + 8);
            while (i < wordEnd) {
                const unsigned char c = static_cast<unsigned char>(text[i]);
                if (c >= 0x80) {
                    const std::size_t length = utf8SequenceLength(text, i);
                    if (length == 0) {
                        fail(i, "invalid UTF-8");
                        return;
                    }
                    i += length;
                    continue;
                }
                if (c == ',' || c == '[' || c == '{') {
                    ++separators;
                } else if (c == '\\') {
                    if (i + 5 < n && text[i + 1] == 'u' && isHex(text[i + 2]) && isHex(text[i + 3]) &&
                        isHex(text[i + 4]) && isHex(text[i + 5])) {
                        const unsigned unit = (hexValue(text[i + 2]) << 12) | (hexValue(text[i + 3]) << 8) |
                                              (hexValue(text[i + 4]) << 4) | hexValue(text[i + 5]);
                        if (unit >= 0xDC00 && unit <= 0xDFFF && highEnd != i) {
                            fail(i, "string holds an unpaired surrogate");
                            return;
                        }
                        highEnd = (unit >= 0xD800 && unit <= 0xDBFF) ? i + 6 : std::string_view::npos;
                        i += 6;
                        continue;
                    }
                    // Any other escape is two characters (a backslash escaping a backslash included);
                    // a malformed one is the reader's to report.
                    i += 2;
                    continue;
                }
                ++i;
            }
        }
        if (copied < n) {
            std::memcpy(copy + copied, text.data() + copied, n - copied);
        }
        copy[n] = '\0';
        // Every value takes at least one byte.
        maxValues = std::min(separators + 1, std::max<std::size_t>(n, 1));
    }

    void fail(std::size_t at, const char* reason)
    {
        failedAt = at;
        failure = reason;
    }
};

} // namespace

// Receives the reader's events and appends one node per value, in document order, to the node
// array. Strings, names and numbers are the reader's in-place results in the document's copy of the
// text, so only their offsets are kept. Returning false stops the reader; the reason is kept for the
// log line.
class JsonParser::TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonParser::TreeBuilder> {
public:
    TreeBuilder(JsonNode* nodes, std::size_t capacity, const char* text)
        : _nodes(nodes), _capacity(capacity), _text(text)
    {
        _open.reserve(32);
    }

    const std::string& failure() const { return _failure; }
    std::size_t count() const { return _count; }

    bool Null() { return add(JsonNode::Kind::Null) != nullptr; }
    bool Bool(bool value) { return add(value ? JsonNode::Kind::True : JsonNode::Kind::False) != nullptr; }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        double value = 0.0;
        if (!JsonNode::readNumber(std::string_view(text, length), value)) {
            return fail("number too large for a double");
        }
        return addText(JsonNode::Kind::Number, text, length);
    }

    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        return addText(JsonNode::Kind::String, text, length);
    }

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (length >= (1u << 28)) {
            return fail("member name longer than 256 MiB");
        }
        _nameOffset = static_cast<std::uint32_t>(text - _text);
        _nameLength = length;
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
    struct OpenContainer {
        std::uint32_t index;
        // The last child linked so far; 0 before the first (the root is never a child).
        std::uint32_t lastChild;
    };

    bool fail(std::string reason)
    {
        _failure = std::move(reason);
        return false;
    }

    bool addText(JsonNode::Kind kind, const char* text, rapidjson::SizeType length)
    {
        JsonNode* node = add(kind);
        if (node == nullptr) {
            return false;
        }
        node->_textOffset = static_cast<std::uint32_t>(text - _text);
        node->_size = length;
        return true;
    }

    // Appends a node of the given kind and links it under the innermost open container (or makes it
    // the root), taking the member name read just before it when that container is an object.
    JsonNode* add(JsonNode::Kind kind)
    {
        if (_count == _capacity) {
            fail("more values than the text can hold");
            return nullptr;
        }
        const auto index = static_cast<std::uint32_t>(_count);
        JsonNode* node = new (_nodes + index) JsonNode();
        ++_count;
        node->_index = index;
        node->_kind = static_cast<std::uint32_t>(kind);
        if (_open.empty()) {
            return node;
        }
        OpenContainer& parent = _open.back();
        JsonNode& container = _nodes[parent.index];
        if (container._size == static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
            fail("container with too many members");
            return nullptr;
        }
        if (container._kind == static_cast<std::uint32_t>(JsonNode::Kind::Object)) {
            node->_hasName = 1;
            node->_nameOffset = _nameOffset;
            node->_nameLength = _nameLength;
        }
        if (parent.lastChild != 0) {
            _nodes[parent.lastChild]._next = index - parent.lastChild;
        }
        parent.lastChild = index;
        ++container._size;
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
        _open.push_back({node->_index, 0});
        return true;
    }

    bool close()
    {
        const std::uint32_t index = _open.back().index;
        _nodes[index]._textOffset = static_cast<std::uint32_t>(_count) - index;
        _open.pop_back();
        return true;
    }

    JsonNode* _nodes;
    std::size_t _capacity;
    std::size_t _count = 0;
    const char* _text;
    std::vector<OpenContainer> _open;
    std::uint32_t _nameOffset = 0;
    std::uint32_t _nameLength = 0;
    std::string _failure;
};

// One run of the reader over a fresh copy of the text, into a block with room for `capacity` nodes.
struct JsonParser::Attempt {
    std::shared_ptr<DocumentBlock> block;
    const JsonNode* root = nullptr;
    std::size_t count = 0;
    // Bytes of the node array left unused.
    std::size_t unused = 0;
    std::size_t failedAt = 0;
    std::string failure;
};

std::shared_ptr<const JsonNode> JsonParser::parse(std::string_view text)
{
    const auto reject = [](std::size_t at, const char* reason) {
        Log::writef(LogLevel::Warning, kTag, "JSON text rejected at byte %zu: %s", at, reason);
        return nullptr;
    };
    // Offsets into the text are 32-bit, which keeps every node small.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
        return reject(0, "text of 4 GiB or more");
    }
    Attempt attempt = build(text, 0);
    // Commas inside strings loosen the bound; when that left much of the array unused, the text is
    // read again into a block of the right size (the first one is freed first).
    if (attempt.root != nullptr && attempt.unused > text.size() / 4 + 4096) {
        const std::size_t count = attempt.count;
        attempt = Attempt();
        attempt = build(text, count);
    }
    if (attempt.root == nullptr) {
        return reject(attempt.failedAt, attempt.failure.c_str());
    }
    return std::shared_ptr<const JsonNode>(std::move(attempt.block), attempt.root);
}

JsonParser::Attempt JsonParser::build(std::string_view text, std::size_t capacity)
{
    Attempt attempt;
    auto block = std::make_shared<DocumentBlock>();
    // The text and the NUL the in-place reader stops at.
    block->text.reset(new (std::nothrow) char[text.size() + 1]);
    if (!block->text) {
        attempt.failure = "not enough memory for the document";
        return attempt;
    }
    char* copy = block->text.get();
    const TextScan scan(text, copy);
    if (scan.failure != nullptr) {
        attempt.failedAt = scan.failedAt;
        attempt.failure = scan.failure;
        return attempt;
    }
    if (capacity == 0) {
        capacity = scan.maxValues;
    }
    // The header, then the node array.
    using BlockHeader = JsonNode::BlockHeader;
    static_assert(sizeof(BlockHeader) % alignof(JsonNode) == 0 && alignof(BlockHeader) >= alignof(JsonNode));
    block->bytes.reset(new (std::nothrow) std::byte[sizeof(BlockHeader) + capacity * sizeof(JsonNode)]);
    if (!block->bytes) {
        attempt.failure = "not enough memory for the document";
        return attempt;
    }
    new (block->bytes.get()) BlockHeader{copy};
    auto* nodes = reinterpret_cast<JsonNode*>(block->bytes.get() + sizeof(BlockHeader));

    TreeBuilder builder(nodes, capacity, copy);
    rapidjson::InsituStringStream stream(copy);
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
    if (result.IsError()) {
        attempt.failedAt = result.Offset();
        attempt.failure = builder.failure().empty() ? rapidjson::GetParseError_En(result.Code()) : builder.failure();
        return attempt;
    }
    // The reader takes a NUL byte for the end of the text, so it stops early at an embedded one.
    if (stream.Tell() != text.size()) {
        attempt.failedAt = stream.Tell();
        attempt.failure = "NUL byte after the value";
        return attempt;
    }
    attempt.block = std::move(block);
    attempt.root = nodes;
    attempt.count = builder.count();
    attempt.unused = (capacity - builder.count()) * sizeof(JsonNode);
    return attempt;
}

} // namespace engine
