#include "engine/json/JsonParser.h"

#include "engine/platform/Log.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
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

// A block of the text looked at in one go: it is copied, and two masks tell which of its bytes
// need a closer look (a byte of 0x80 or more, a backslash) and which are a comma or an opening
// bracket. With SSE2 (every x86-64 processor) a block is 32 bytes and a mask has a bit a byte;
// elsewhere a block is one 64-bit word and a mask has the top bit of each byte.
struct Block {
    std::uint64_t special;
    std::uint64_t marks;
    // The number of marks.
    std::size_t markCount;

#if defined(__SSE2__)
    static constexpr std::size_t kSize = 32;

    static Block read(const char* from, char* to)
    {
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i comma = _mm_set1_epi8(',');
        const __m128i bracket = _mm_set1_epi8('[');
        const __m128i brace = _mm_set1_epi8('{');
        Block block{0, 0, 0};
        // The marks are counted by adding up their bytes (an 0xFF a mark, masked to 1), which
        // needs no population-count instruction.
        __m128i markBytes = _mm_setzero_si128();
        for (std::size_t half = 0; half < 2; ++half) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * half));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * half), bytes);
            const auto special =
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, backslash))));
            const __m128i isMark =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, bracket)),
                             _mm_cmpeq_epi8(bytes, brace));
            markBytes = _mm_sub_epi8(markBytes, isMark);
            const auto marks = static_cast<std::uint32_t>(_mm_movemask_epi8(isMark));
            block.special |= static_cast<std::uint64_t>(special & 0xFFFF) << (16 * half);
            block.marks |= static_cast<std::uint64_t>(marks & 0xFFFF) << (16 * half);
        }
        const __m128i sums = _mm_sad_epu8(markBytes, _mm_setzero_si128());
        block.markCount = static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
        return block;
    }

    // The position in the block of the first byte that needs a closer look (special is not 0).
    std::size_t firstSpecial() const
    {
        return static_cast<std::size_t>(std::countr_zero(special));
    }
    // The commas and opening brackets before the given position.
    std::size_t marksBefore(std::size_t position) const
    {
        return static_cast<std::size_t>(std::popcount(marks & ((std::uint64_t{1} << position) - 1)));
    }
#else
    static constexpr std::size_t kSize = 8;
    static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");

    static constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    static constexpr std::uint64_t kOnes = 0x0101010101010101ull;

    // 0x80 in every byte of the word that equals `c`, 0 elsewhere.
    static std::uint64_t bytesEqual(std::uint64_t word, unsigned char c)
    {
        const std::uint64_t x = word ^ (kOnes * c);
        return ~(((x & kLow7) + kLow7) | x | kLow7);
    }

    static Block read(const char* from, char* to)
    {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof(word));
        std::memcpy(to, &word, sizeof(word));
        const std::uint64_t marks = bytesEqual(word, ',') | bytesEqual(word, '[') | bytesEqual(word, '{');
        // The marks are the top bits of bytes; the multiplication adds them up in the top byte.
        return {(word & ~kLow7) | bytesEqual(word, '\\'), marks,
                static_cast<std::size_t>(((marks >> 7) * kOnes) >> 56)};
    }

    std::size_t firstSpecial() const
    {
        return static_cast<std::size_t>(std::countr_zero(special)) / 8;
    }
    std::size_t marksBefore(std::size_t position) const
    {
        const std::uint64_t before = position == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * position);
        return static_cast<std::size_t>(std::popcount(marks & before));
    }
#endif
};

// What one pass over the text learns before the parser runs: whether its bytes are valid UTF-8 and
// its \u escapes pair their surrogates (the reader checks that a high surrogate is followed by a low
// one, not that a low one is preceded by a high one), and an upper bound of the values it holds,
// which sizes the node array once. The text is looked at a block at a time; only a byte that is not
// ASCII or a backslash is looked at on its own. The same pass copies the text to the document's copy,
// so the text is read only once.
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
        const std::size_t n = text.size();
        // Bytes before this are copied; never less than i.
        std::size_t copied = 0;
        const auto copyTo = [&](std::size_t end) {
            end = std::min(end, n);
            if (copied < end) {
                std::memcpy(copy + copied, text.data() + copied, end - copied);
                copied = end;
            }
        };
        std::size_t i = 0;
        while (i < n) {
            if (i + Block::kSize <= n) {
                const Block block = Block::read(text.data() + i, copy + i);
                copied = std::max(copied, i + Block::kSize);
                if (block.special == 0) {
                    separators += block.markCount;
                    i += Block::kSize;
                    continue;
                }
                const std::size_t first = block.firstSpecial();
                separators += block.marksBefore(first);
                i += first;
            }
            // One character on its own: what needs a closer look, or a byte of the last short block.
            const unsigned char c = static_cast<unsigned char>(text[i]);
            std::size_t length = 1;
            if (c >= 0x80) {
                length = utf8SequenceLength(text, i);
                if (length == 0) {
                    fail(i, "invalid UTF-8");
                    return;
                }
            } else if (c == ',' || c == '[' || c == '{') {
                ++separators;
            } else if (c == '\\') {
                // Any escape but \u is two characters (a backslash escaping a backslash included);
                // a malformed one is the reader's to report.
                length = 2;
                if (i + 5 < n && text[i + 1] == 'u' && isHex(text[i + 2]) && isHex(text[i + 3]) && isHex(text[i + 4]) &&
                    isHex(text[i + 5])) {
                    const unsigned unit = (hexValue(text[i + 2]) << 12) | (hexValue(text[i + 3]) << 8) |
                                          (hexValue(text[i + 4]) << 4) | hexValue(text[i + 5]);
                    if (unit >= 0xDC00 && unit <= 0xDFFF && highEnd != i) {
                        fail(i, "string holds an unpaired surrogate");
                        return;
                    }
                    highEnd = (unit >= 0xD800 && unit <= 0xDBFF) ? i + 6 : std::string_view::npos;
                    length = 6;
                }
            }
            copyTo(i + length);
            i += length;
        }
        copyTo(n);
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

// Whether a number's text may stand for a value beyond a double's range, so that it has to be
// converted to tell. Without an exponent, a number of at most 308 characters has at most 308 digits
// before its point, so it lies below 1e308 and within the range; one that is too small for a
// double becomes zero, which is accepted. So only numbers with an exponent and very long ones are
// converted here, and the others are read only when their value is asked for.
bool mayExceedDouble(const char* text, std::size_t length)
{
    if (length > 308) {
        return true;
    }
    for (std::size_t i = 0; i < length; ++i) {
        // 'e' and 'E' are the only characters of a number that are letters.
        if ((text[i] | 0x20) == 'e') {
            return true;
        }
    }
    return false;
}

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
        if (mayExceedDouble(text, length) && !JsonNode::readNumber(std::string_view(text, length), value)) {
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
    static constexpr std::uint32_t kNoContainer = std::numeric_limits<std::uint32_t>::max();

    // The innermost open container as it is being filled; the enclosing ones wait in _open.
    struct OpenContainer {
        std::uint32_t index = kNoContainer;
        // The last child linked so far; 0 before the first (the root is never a child).
        std::uint32_t lastChild = 0;
        std::uint32_t members = 0;
        bool isObject = false;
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
        OpenContainer& parent = _current;
        if (parent.index == kNoContainer) {
            return node;
        }
        if (parent.members == static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
            fail("container with too many members");
            return nullptr;
        }
        if (parent.isObject) {
            node->_hasName = 1;
            node->_nameOffset = _nameOffset;
            node->_nameLength = _nameLength;
        }
        if (parent.lastChild != 0) {
            _nodes[parent.lastChild]._next = index - parent.lastChild;
        }
        parent.lastChild = index;
        ++parent.members;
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
        _open.push_back(_current);
        _current = OpenContainer{node->_index, 0, 0, kind == JsonNode::Kind::Object};
        return true;
    }

    bool close()
    {
        JsonNode& container = _nodes[_current.index];
        container._textOffset = static_cast<std::uint32_t>(_count) - _current.index;
        container._size = _current.members;
        _current = _open.back();
        _open.pop_back();
        return true;
    }

    JsonNode* _nodes;
    std::size_t _capacity;
    std::size_t _count = 0;
    const char* _text;
    OpenContainer _current;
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
