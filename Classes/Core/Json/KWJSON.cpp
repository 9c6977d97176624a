/*
 * Wraps a parsed JSON tree in a reference-counted object and converts between that tree, plain C++
 * values and engine containers. Text or file bytes go through the parser into a shared tree, which
 * setTree() installs; look-ups by key go through member() and most look-ups by index through
 * childAt(). Nested arrays and objects are handed out as further KWJSON objects that share the
 * same tree. The converters walk a tree recursively to build dictionaries, maps or engine objects,
 * and the output functions do the reverse, turning engine objects into compact JSON. A document
 * has to be initialised or parsed before it has data; until then the getters see an empty one.
 */
#include "Core/Json/KWJSON.h"

#include "Core/Json/LeadingInteger.h"
#include "Core/Platform/KWLog.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonParser.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace {

constexpr const char* kTag = "KWJSON";

using engine::JsonNode;
using Kind = engine::JsonNode::Kind;

// Finishes a create function: a failed initialisation deletes the object.
KWJSON* autoreleaseIf(KWJSON* json, bool initialised)
{
    // Nothing else refers to the new object yet, so it can be deleted directly instead of going
    // through its reference count.
    if (!initialised) {
        delete json;
        return nullptr;
    }
    json->autorelease();
    return json;
}

// Building a std::string from a null pointer is undefined, so a caller's default text passes
// through here before it becomes one.
const char* orEmpty(const char* text)
{
    return text ? text : "";
}

// The length of a C-string argument; 0 for a null one, which the callee then refuses.
std::size_t lengthOf(const char* text)
{
    return text ? std::strlen(text) : 0;
}

// The tree of the text; none for a null text or text that does not parse.
std::shared_ptr<const JsonNode> treeOf(const char* text, std::size_t length)
{
    return text ? engine::JsonParser::parse(std::string_view(text, length)) : nullptr;
}

// Just these two spellings count; "Null" is ordinary text.
bool isNullText(const std::string& text)
{
    return text == "NULL" || text == "null";
}

// Text after the number is ignored, so "12.5abc" gives 12.5, and text that does not begin with a
// number gives 0.
float leadingNumber(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

// The text a number member gives. A value outside the 32-bit range (ids such as 11101110103)
// gives its source digits: the tree's int saturates there and its float would lose digits. In
// range, the int is used when the float equals it (compared in float, as the tree's two values
// always were), else the float with six decimals.
std::string numberText(const JsonNode& node)
{
    double value = node.doubleValue();
    // The test is negated so that a NaN, for which both comparisons are false, also takes this
    // branch.
    if (!(value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX))) {
        return std::string(node.text());
    }
    // Comparing in float keeps whole numbers that a float cannot hold exactly: 16777217 becomes
    // 16776216 + 1000 on both sides, so the int's digits are used. A value of 2.5 differs from any
    // int and is written as "2.500000".
    if (node.floatValue() == static_cast<float>(node.intValue())) {
        return std::to_string(node.intValue());
    }
    // The value is within the int range here, so the longest text is about 18 characters, such as
    // "-2147483648.000000", and fits.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%f", static_cast<double>(node.floatValue()));
    return buffer;
}

// The decoded form of a getter's text; a failed decoding gives the empty text, not the raw text.
std::string decoded(const std::string& text)
{
    std::string out;
    if (!KWJSON::decode_unicode_escape_to_utf8(text, out)) {
        return "";
    }
    return out;
}

// JSON string escaping of a text or key, so that quotes, backslashes and control characters in
// values from outside cannot break the document. Other bytes (UTF-8 included) are copied.
std::string escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 2);
    // The loop variable is unsigned so that UTF-8 bytes from 0x80 up stay large. As a signed char
    // they would be negative, pass the test for values below 0x20 and be escaped as control
    // characters.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof(buffer), "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

std::string quoted(const std::string& text)
{
    return "\"" + escaped(text) + "\"";
}

// A double in the standard stream's default format (six significant digits), independent of the
// global locale. JSON has no form for infinities and NaN (the stream would write "inf" and "nan",
// which no JSON reader takes), so they are written as null.
std::string streamText(double value)
{
    if (!std::isfinite(value)) {
        return "null";
    }
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    // With six significant digits 0.5 stays "0.5", while 1234567 is written as "1.23457e+06".
    stream << value;
    return stream.str();
}

// Reads exactly four hex digits starting at `at`. The length is tested before any character is
// read, so `at` may lie past the end of the text. On failure `unit` may hold a partial value, so
// callers use it only after true. For "00e9" it grows 0, 0, 14, then 14 * 16 + 9 = 233.
bool readHex4(const std::string& in, std::size_t at, unsigned& unit)
{
    if (at + 4 > in.size()) {
        return false;
    }
    unit = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        char c = in[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        unit = unit * 16 + digit;
    }
    return true;
}

// Picks the shortest UTF-8 form. U+00E9 takes the two-byte branch: 0xC0 | 3 is 0xC3 and 0x80 |
// 0x29 is 0xA9. The three-byte branch would also encode a lone surrogate, so the caller has to
// sort those out first and keep code points at or below 0x10FFFF.
void appendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Calls visit(name, found) for every named child of the node in document order, `found` being the
// first child of exactly that name, which for a repeated name is an earlier child. Names that
// differ only in case are different members ({"a":1,"A":2} gives 1 for "a" and 2 for "A"), as
// they are in the document. One walk over the children; a large object gets an index of first
// names instead of a scan from the start per member.
template <typename Visit> void forEachMember(const JsonNode* node, Visit visit)
{
    // Arrays and plain values have no named members, so they are visited zero times and the
    // converters built on this give an empty result for them.
    if (!node || node->kind() != Kind::Object) {
        return;
    }
    constexpr int kScanLimit = 16;
    if (node->size() <= kScanLimit) {
        for (const JsonNode* child = node->child(); child; child = child->next()) {
            const JsonNode* first = node->child();
            // No null check is needed: the scan reaches `child` itself at the latest, and that one
            // has the name being looked for.
            while (std::string_view(first->name()) != std::string_view(child->name())) {
                first = first->next();
            }
            visit(child->name(), first);
        }
        return;
    }
    // The keys are views of names stored in the nodes, so the tree must stay alive and unchanged
    // during the walk.
    std::unordered_map<std::string_view, const JsonNode*> first;
    first.reserve(static_cast<std::size_t>(node->size()));
    for (const JsonNode* child = node->child(); child; child = child->next()) {
        // emplace() leaves an existing entry alone and returns it. For {"a":1,"a":2} the visitor
        // is called twice with "a", both times with the node holding 1.
        visit(child->name(), first.emplace(child->name(), child).first->second);
    }
}

bool isContainer(const JsonNode* node)
{
    return node && (node->kind() == Kind::Array || node->kind() == Kind::Object);
}

// getStringByKey's text of a member (or of a missing one).
std::string textOf(const JsonNode* item, const char* def)
{
    if (!item) {
        return orEmpty(def);
    }
    switch (item->kind()) {
    case Kind::Number:
        return numberText(*item);
    case Kind::String:
        return std::string(item->text());
    // The tree keeps no text for these: booleans read as the texts the converters accept.
    case Kind::True:
        return "true";
    case Kind::False:
        return "false";
    // JSON null, arrays and objects have no single text, so they read like a missing member.
    default:
        return orEmpty(def);
    }
}

// The default text is decoded just like a member's text. The two null spellings contain no escape,
// so leaving them out of the decoding does not alter the result.
engine::String* textObjectOf(const JsonNode* item, const char* def, bool decode)
{
    std::string text = textOf(item, def);
    if (decode && !isNullText(text)) {
        text = decoded(text);
    }
    return engine::String::create(text);
}

} // namespace

KWJSON* KWJSON::createWithJSONString(const char* text)
{
    return createWithJSONString(text, lengthOf(text));
}

KWJSON* KWJSON::createWithJSONString(const char* text, std::size_t length)
{
    auto* json = new KWJSON();
    return autoreleaseIf(json, json->initWithJSONString(text, length));
}

KWJSON* KWJSON::createWithDataFromFile(const char* path)
{
    auto* json = new KWJSON();
    return autoreleaseIf(json, json->initWithDataFromFile(path));
}

KWJSON* KWJSON::create()
{
    auto* json = new KWJSON();
    return autoreleaseIf(json, json->init());
}

KWJSON* KWJSON::createWithJSON(Node node)
{
    auto* json = new KWJSON();
    return autoreleaseIf(json, json->initWithJSON(std::move(node)));
}

KWJSON* KWJSON::createWithJSON(KWJSON* other)
{
    if (!other) {
        return nullptr;
    }
    // Copying the shared pointer gives the view its own hold on the tree. A later parse() or
    // clear() on the other document replaces only that document's pointer.
    return createWithJSON(other->_json);
}

bool KWJSON::initWithDataFromFile(const char* path)
{
    _baseJson = true;
    // The old tree goes before the path is looked at, so a failed initialisation leaves an empty
    // root and not the previous data.
    setTree(nullptr);
    if (!path) {
        engine::Log::warning(kTag, "initWithDataFromFile: no path");
        return false;
    }
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "cannot read %s", path);
        return false;
    }
    // The parser keeps its own copy of the text, so the file's bytes are read where they are.
    setTree(
        engine::JsonParser::parse(std::string_view(reinterpret_cast<const char*>(data.getBytes()), data.getSize())));
    return _json != nullptr;
}

bool KWJSON::initWithJSONString(const char* text)
{
    return initWithJSONString(text, lengthOf(text));
}

bool KWJSON::initWithJSONString(const char* text, std::size_t length)
{
    _baseJson = true;
    setTree(nullptr);
    if (!text) {
        engine::Log::warning(kTag, "initWithJSONString: no text");
        return false;
    }
    setTree(treeOf(text, length));
    return _json != nullptr;
}

bool KWJSON::initWithJSON(Node node)
{
    // Marks the object as a view, so clear() will not drop the node.
    _baseJson = false;
    setTree(std::move(node));
    return _json != nullptr;
}

bool KWJSON::init()
{
    // Having no tree is a valid state for a root made this way, which is why this succeeds where
    // the other initialisers fail without one.
    _baseJson = true;
    setTree(nullptr);
    return true;
}

void KWJSON::clear()
{
    if (_baseJson) {
        setTree(nullptr);
    }
}

bool KWJSON::getBaseJsonFlg() const
{
    return _baseJson;
}

// Changes only what clear() does later. The object's share of the tree is the same either way, so
// setting true on a view lets clear() drop that share without harming other holders.
void KWJSON::setBaseJsonFlg(bool base)
{
    _baseJson = base;
}

void KWJSON::parse(const char* text)
{
    parse(text, lengthOf(text));
}

// There is no result to test: after text that does not parse, getJsonData() is null and the
// previous tree is gone, for a view as well. The text must not point into the tree held here,
// since clear() may free that tree before the text is read.
void KWJSON::parse(const char* text, std::size_t length)
{
    clear();
    // This object made the new tree, so it is now the one that lets go of it.
    _baseJson = true;
    setTree(treeOf(text, length));
}

void KWJSON::parseFromFile(const char* path)
{
    // A null path leaves the current tree in place, whereas initWithDataFromFile() drops it even
    // then.
    if (!path) {
        return;
    }
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    parse(text.data(), text.size());
}

const JsonNode* KWJSON::member(const char* key) const
{
    // The null test has to come first, because a string_view cannot be made from a null pointer. A
    // null key therefore behaves like a missing member.
    return key ? member(std::string_view(key)) : nullptr;
}

const JsonNode* KWJSON::member(std::string_view key) const
{
    return _json ? _json->getItem(key) : nullptr;
}

KWJSON* KWJSON::viewOf(const JsonNode* item) const
{
    if (!isContainer(item)) {
        return nullptr;
    }
    // The new pointer points at `item` but shares ownership with `_json`, which keeps the whole
    // tree alive. That holds only if `item` belongs to this very tree.
    return createWithJSON(Node(_json, item));
}

const JsonNode* KWJSON::childAt(int index) const
{
    if (!_json || index < 0 || index >= _json->size()) {
        return nullptr;
    }
    // Loops read the children in order: going on from the last child asked for keeps such a loop
    // linear where a walk from the first child per index would be quadratic.
    const JsonNode* child = _json->child();
    int at = 0;
    // The nodes are followed forwards only, so the cursor helps when it is at or before the wanted
    // index. After a look-up of 3, asking for 5 takes two steps, while asking for 2 starts again
    // at the first child.
    if (_cursorNode && _cursorIndex <= index) {
        child = _cursorNode;
        at = _cursorIndex;
    }
    for (; at < index && child; ++at) {
        child = child->next();
    }
    // The cursor is mutable, so even the const getters that use an index write to the object and
    // must not run on two threads at once.
    _cursorIndex = index;
    _cursorNode = child;
    return child;
}

void KWJSON::setTree(Node tree)
{
    _json = std::move(tree);
    // The cursor is a raw pointer with no hold on the tree, so it has to be reset whenever the
    // tree is replaced. Otherwise childAt() could go on from a freed node.
    _cursorIndex = 0;
    _cursorNode = nullptr;
}

std::string KWJSON::getStringByKey(const char* key, const char* def) const
{
    return textOf(member(key), def);
}

engine::String* KWJSON::getStringObjectByKey(const char* key, const char* def, bool decode) const
{
    return textObjectOf(member(key), def, decode);
}

int KWJSON::getIntegerByKey(const char* key, int def) const
{
    const JsonNode* item = member(key);
    if (!item) {
        return def;
    }
    switch (item->kind()) {
    case Kind::String:
        return leadingInteger<int>(std::string(item->text()));
    case Kind::Number:
        return item->intValue();
    case Kind::True:
        return 1;
    // JSON null, arrays and objects give 0 like false does; the default is only for a member that
    // is missing.
    default:
        return 0;
    }
}

float KWJSON::getFloatByKey(const char* key, float def) const
{
    const JsonNode* item = member(key);
    if (!item) {
        return def;
    }
    if (item->kind() == Kind::String) {
        return leadingNumber(std::string(item->text()));
    }
    // Every kind other than text answers with the node's own float value, so here too the default
    // covers just a missing member.
    return item->floatValue();
}

bool KWJSON::getBoolByKey(const char* key, bool def) const
{
    const JsonNode* item = member(key);
    if (!item) {
        return def;
    }
    switch (item->kind()) {
    case Kind::String:
        // The match is exact, so "TRUE" and "2" are false, although the number 2 is true by the
        // test below.
        return item->text() == "true" || item->text() == "1";
    case Kind::Number:
        // Negative numbers count as false, not just zero.
        return item->intValue() > 0;
    case Kind::True:
        return true;
    default:
        return false;
    }
}

engine::Integer* KWJSON::getIntegerObjectByKey(const char* key, int def) const
{
    return engine::Integer::create(getIntegerByKey(key, def));
}

engine::Float* KWJSON::getFloatObjectByKey(const char* key, float def) const
{
    return engine::Float::create(getFloatByKey(key, def));
}

engine::Bool* KWJSON::getBoolObjectByKey(const char* key, bool def) const
{
    return engine::Bool::create(getBoolByKey(key, def));
}

KWJSON* KWJSON::getArrayByKey(const char* key) const
{
    return viewOf(member(key));
}

int KWJSON::getDataSize() const
{
    return _json ? _json->size() : 0;
}

// Works on any node without a KWJSON, so it has no cursor and asks the node for the child on each
// call. For loops over many children, the member getters by index are the ones that remember their
// place.
KWJSON::Node KWJSON::getJsonDataByIndex(const Node& node, int index)
{
    if (!node) {
        return nullptr;
    }
    const JsonNode* child = node->getItemAt(index);
    if (!child) {
        return nullptr;
    }
    // The result shares ownership with the node passed in, so the caller may let go of that node
    // and keep the child.
    return Node(node, child);
}

KWJSON* KWJSON::getJSONByIndex(int index) const
{
    const JsonNode* child = childAt(index);
    if (!child) {
        return nullptr;
    }
    // Unlike getArrayByKey(), this wraps a child of any kind, so a plain number or text also gives
    // a view and not nullptr.
    return createWithJSON(Node(_json, child));
}

int KWJSON::getIntegerByIndex(int index, int def) const
{
    const JsonNode* child = childAt(index);
    if (!child) {
        return def;
    }
    // Only text is converted here. Unlike getIntegerByKey(), there is no separate case for true;
    // the node's own int value is returned for the remaining kinds.
    if (child->kind() == Kind::String) {
        return leadingInteger<int>(std::string(child->text()));
    }
    return child->intValue();
}

engine::String* KWJSON::getKeyNameByIndex(int index) const
{
    const JsonNode* child = childAt(index);
    // Elements of an array have no name. They and an index outside the children give an empty
    // string object, so the caller gets no nullptr for them.
    if (!child || !child->hasName()) {
        return engine::String::create("");
    }
    return engine::String::create(std::string(child->name()));
}

// The rules differ from getStringObjectByKey(). An index outside the children gives nullptr and
// not the default, and a child that is not text gives the default as it stands: index 0 of [7]
// with default "x" gives "x", while a member holding 7 read by key gives "7".
engine::String* KWJSON::getStringObjectByIndex(int index, const char* def, bool decode) const
{
    const JsonNode* child = childAt(index);
    if (!child) {
        return nullptr;
    }
    if (child->kind() != Kind::String) {
        return engine::String::create(orEmpty(def));
    }
    std::string text(child->text());
    // Empty text and the two null spellings are replaced by the default, which then goes through
    // the decoding below like ordinary text.
    if (text.empty() || isNullText(text)) {
        text = orEmpty(def);
    }
    if (decode) {
        text = decoded(text);
    }
    return engine::String::create(text);
}

engine::String* KWJSON::getStringObjectByIndex(int index) const
{
    return getStringObjectByIndex(index, "", true);
}

engine::Array* KWJSON::getAllKeys() const
{
    std::vector<std::string> keys;
    getAllKeys(keys);
    engine::Array* array = engine::Array::createWithCapacity(keys.size());
    for (const std::string& key : keys) {
        array->addObject(engine::String::create(key));
    }
    return array;
}

// Appends to `out` without clearing it, so a reused vector keeps its earlier entries. Names come
// in document order, and a repeated name is listed once for each time it occurs.
void KWJSON::getAllKeys(std::vector<std::string>& out) const
{
    if (!_json) {
        return;
    }
    for (const JsonNode* child = _json->child(); child; child = child->next()) {
        if (child->hasName()) {
            out.emplace_back(child->name());
        }
    }
}

// Converts one level only. A nested array or object has no text of its own, so its entry holds the
// default; the static overload is the one that descends.
engine::Dictionary* KWJSON::convertStringDictionary(const char* def, bool decode) const
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    forEachMember(_json.get(), [&](std::string_view key, const JsonNode* item) {
        dictionary->setObject(textObjectOf(item, def, decode), std::string(key));
    });
    return dictionary;
}

engine::Dictionary* KWJSON::convertStringDictionary(KWJSON* json, const char* def, bool decode)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    if (!json) {
        return dictionary;
    }
    forEachMember(json->_json.get(), [&](std::string_view name, const JsonNode* item) {
        std::string key(name);
        // viewOf() gives nullptr for plain values, so this test both detects a container and
        // yields the object to recurse into. A nested array has no named members, so {"a":[1,2]}
        // gives an empty dictionary under "a".
        if (KWJSON* inner = json->viewOf(item)) {
            dictionary->setObject(convertStringDictionary(inner, def, decode), key);
        } else {
            dictionary->setObject(textObjectOf(item, def, decode), key);
        }
    });
    return dictionary;
}

engine::ValueMap KWJSON::convertStringMap(KWJSON* json, std::string def, bool decode)
{
    engine::ValueMap map;
    if (!json) {
        return map;
    }
    forEachMember(json->_json.get(), [&](std::string_view name, const JsonNode* item) {
        std::string key(name);
        if (map.count(key)) {
            // A repeated name finds the first member again; it is already converted.
            return;
        }
        // Containers become nested maps by recursion, with the same default and decoding passed
        // down to each level.
        if (KWJSON* inner = json->viewOf(item)) {
            map.emplace(key, engine::Value(convertStringMap(inner, def, decode)));
        } else {
            map.emplace(key, engine::Value(textObjectOf(item, def.c_str(), decode)->getString()));
        }
    });
    return map;
}

engine::Ref* KWJSON::JSONObjectWithString(const char* text)
{
    return JSONObjectWithString(text, lengthOf(text));
}

engine::Ref* KWJSON::JSONObjectWithString(const char* text, std::size_t length)
{
    // The tree lives only until this function returns. That is enough, because the conversion
    // copies names and texts into new engine objects. Text that is null or does not parse gives
    // nullptr.
    std::shared_ptr<const JsonNode> root = treeOf(text, length);
    return dictionaryWithJson(root.get());
}

engine::Ref* KWJSON::JSONObjectWithString(const std::string& text)
{
    return JSONObjectWithString(text.data(), text.size());
}

engine::Ref* KWJSON::dictionaryWithJson(const JsonNode* node)
{
    if (!node) {
        return nullptr;
    }
    engine::Ref* value = parseValue(node);
    // A root has no name and gives its bare value. A named node is wrapped in a dictionary with
    // one entry, so the member "a":true gives a dictionary with "a" set to true, and a member
    // holding JSON null gives an empty dictionary.
    if (!node->hasName()) {
        return value;
    }
    engine::Dictionary* dictionary = engine::Dictionary::create();
    if (value) {
        dictionary->setObject(value, std::string(node->name()));
    }
    return dictionary;
}

engine::Ref* KWJSON::parseValue(const JsonNode* node)
{
    if (!node) {
        return nullptr;
    }
    switch (node->kind()) {
    case Kind::False:
        return engine::Bool::create(false);
    case Kind::True:
        return engine::Bool::create(true);
    case Kind::Number:
        // Whole numbers become Float objects too, so integers beyond 24 bits can lose their last
        // digits; 16777217 ends up as 16777216.
        return engine::Float::create(node->floatValue());
    case Kind::String:
        return engine::String::create(std::string(node->text()));
    case Kind::Array:
        return parseArray(node);
    case Kind::Object:
        return parseObject(node);
    default:
        return nullptr;
    }
}

engine::Array* KWJSON::parseArray(const JsonNode* node)
{
    engine::Array* array = engine::Array::create();
    if (!node) {
        return array;
    }
    for (const JsonNode* child = node->child(); child; child = child->next()) {
        array->addObject(parseValue(child));
    }
    return array;
}

engine::Dictionary* KWJSON::parseObject(const JsonNode* node)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    if (!node) {
        return dictionary;
    }
    for (const JsonNode* child = node->child(); child; child = child->next()) {
        // Members holding JSON null are left out: {"a":null,"b":1} gives a dictionary with only
        // "b". Each child's own value is used here, without the search for the first member of the
        // same name that forEachMember() makes.
        if (engine::Ref* value = parseValue(child)) {
            dictionary->setObject(value, std::string(child->name()));
        }
    }
    return dictionary;
}

std::string KWJSON::convertObjectToString(const engine::Ref* object)
{
    return outputObject(object, "");
}

// A non-empty key is written in front as "key": and an empty one means a bare value, as for array
// elements. A null object fails each cast below and ends as null. Arrays and dictionaries call
// back into this function for their contents, so a container must not contain itself, directly or
// through others, or the recursion would not end.
std::string KWJSON::outputObject(const engine::Ref* object, const std::string& key)
{
    std::string out;
    if (!key.empty()) {
        out = quoted(key) + ":";
    }
    if (auto* text = dynamic_cast<const engine::String*>(object)) {
        return out + quoted(text->getString());
    }
    if (auto* integer = dynamic_cast<const engine::Integer*>(object)) {
        return out + std::to_string(integer->getValue());
    }
    if (auto* real = dynamic_cast<const engine::Float*>(object)) {
        // Widening the float to double exposes its rounding error, but six significant digits hide
        // it again: 0.1f is written as 0.1.
        return out + streamText(static_cast<double>(real->getValue()));
    }
    if (auto* real = dynamic_cast<const engine::Double*>(object)) {
        return out + streamText(real->getValue());
    }
    if (auto* flag = dynamic_cast<const engine::Bool*>(object)) {
        return out + (flag->getValue() ? "true" : "false");
    }
    if (auto* array = dynamic_cast<const engine::Array*>(object)) {
        return out + outputArray(array);
    }
    if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(object)) {
        return out + outputDictionary(dictionary);
    }
    return out + "null";
}

std::string KWJSON::outputArray(const engine::Array* array)
{
    if (!array) {
        return "null";
    }
    std::string out = "[";
    bool first = true;
    for (const engine::Ref* element : *array) {
        // The comma goes before each element except the first, so an empty array gives [] and
        // nothing trails the last element.
        if (!first) {
            out += ",";
        }
        first = false;
        out += outputObject(element, "");
    }
    return out + "]";
}

std::string KWJSON::outputDictionary(const engine::Dictionary* dictionary)
{
    if (!dictionary) {
        return "null";
    }
    std::string out = "{";
    bool first = true;
    // Members are written in the dictionary's own iteration order.
    for (const auto& [key, value] : *dictionary) {
        if (!first) {
            out += ",";
        }
        first = false;
        // The key is written here rather than by outputObject, so an empty key still gives a
        // member ("":value) and not a bare value.
        out += quoted(key) + ":" + outputObject(value, "");
    }
    return out + "}";
}

bool KWJSON::decode_unicode_escape_to_utf8(const std::string& in, std::string& out)
{
    // The text is built apart and moved to `out` only at the end. This leaves `out` as it was on
    // failure and also allows both arguments to be the same string.
    std::string result;
    result.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        // Only a backslash followed by u starts an escape. Other backslashes, including one that
        // ends the text, are copied unchanged.
        if (in[i] != '\\' || i + 1 >= in.size() || in[i + 1] != 'u') {
            result += in[i];
            ++i;
            continue;
        }
        unsigned unit = 0;
        if (!readHex4(in, i + 2, unit)) {
            return false;
        }
        i += 6;
        // A low surrogate is valid only after a high one, and that case is consumed together with
        // its high half further down, so one met here stands alone.
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
        if (unit < 0xD800 || unit > 0xDBFF) {
            appendUtf8(result, unit);
            continue;
        }
        if (i >= in.size()) {
            // A high surrogate that ends the text is dropped.
            break;
        }
        unsigned low = 0;
        if (in.compare(i, 2, "\\u") != 0 || !readHex4(in, i + 2, low) || low < 0xDC00 || low > 0xDFFF) {
            return false;
        }
        i += 6;
        appendUtf8(result, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    }
    out = std::move(result);
    return true;
}

void KWJSON::testDictionary(std::string text)
{
    KWJSON* json = createWithJSONString(text.data(), text.size());
    KWLog::outputJson(json, 0);
    // For text that does not parse `json` is null. The static overload chosen here accepts that
    // and gives an empty dictionary.
    KWLog::outputObject(convertStringDictionary(json, "def", true), "testDictionary", 0);
}

void KWJSON::testArray(std::string text)
{
    KWLog::outputJson(createWithJSONString(text.data(), text.size()), 0);
}
