#include "engine/platform/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlistTextWriter.h"

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kTag = "PropertyList";

using Element = pugi::xml_node;

bool isText(const Element& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The whole text of a key, string, number, date or data element: every text node in order, since
// a comment or a CDATA section splits a value into several. False, with a log line, when the
// element holds an element, which no property list does. Comments are not kept by the parser, so
// only text and elements are met here.
bool appendTextOf(const Element& element, std::string& out)
{
    for (Element node = element.first_child(); node; node = node.next_sibling()) {
        if (isText(node)) {
            out += node.value();
        } else if (node.type() == pugi::node_element) {
            Log::writef(LogLevel::Warning, kTag, "<%s> holds an element <%s>", element.name(), node.name());
            return false;
        }
    }
    return true;
}

// The element's text without a copy when it is one text node (or none), which is how nearly every
// file is written; otherwise its text nodes joined in `scratch`. Nothing for an element inside.
std::optional<std::string_view> textOf(const Element& element, std::string& scratch)
{
    Element first = element.first_child();
    if (!first) {
        return std::string_view();
    }
    if (isText(first) && !first.next_sibling()) {
        return std::string_view(first.value());
    }
    scratch.clear();
    if (!appendTextOf(element, scratch)) {
        return std::nullopt;
    }
    return std::string_view(scratch);
}

bool named(const Element& element, const char* name)
{
    return std::strcmp(element.name(), name) == 0;
}

// The elements a property list is made of, told apart by one comparison of the name at most.
enum class ElementKind { Key, Dict, Array, True, False, String, Integer, Real, Date, Data, Other };

ElementKind kindOf(const Element& element)
{
    const char* name = element.name();
    // The first letter has been matched, so the rest of the name decides.
    const auto rest = [name](const char* other) { return std::strcmp(name + 1, other + 1) == 0; };
    switch (name[0]) {
    case 'k':
        return rest("key") ? ElementKind::Key : ElementKind::Other;
    case 's':
        return rest("string") ? ElementKind::String : ElementKind::Other;
    case 'i':
        return rest("integer") ? ElementKind::Integer : ElementKind::Other;
    case 'r':
        return rest("real") ? ElementKind::Real : ElementKind::Other;
    case 'a':
        return rest("array") ? ElementKind::Array : ElementKind::Other;
    case 't':
        return rest("true") ? ElementKind::True : ElementKind::Other;
    case 'f':
        return rest("false") ? ElementKind::False : ElementKind::Other;
    case 'd':
        return rest("dict")   ? ElementKind::Dict
               : rest("date") ? ElementKind::Date
               : rest("data") ? ElementKind::Data
                              : ElementKind::Other;
    default:
        return ElementKind::Other;
    }
}

Element nextElement(const Element& node)
{
    Element next = node.next_sibling();
    while (next && next.type() != pugi::node_element) {
        next = next.next_sibling();
    }
    return next;
}

Element firstElement(const Element& node)
{
    Element first = node.first_child();
    return first && first.type() != pugi::node_element ? nextElement(first) : first;
}

bool isInstruction(const Element& node)
{
    return node.type() == pugi::node_pi;
}

// Processing instructions belong before the document's first element, and files that hold one
// anywhere else have always been refused. (The parser passes over the "<?xml" declaration itself
// without reading it, wherever it stands.) Machine-written files hold none after the start, so the
// tree is searched only when the text after the first element's start holds a "<?".
bool hasMisplacedInstruction(const pugi::xml_document& document, const unsigned char* bytes, std::size_t size)
{
    bool started = false;
    for (Element node = document.first_child(); node; node = node.next_sibling()) {
        if (!isInstruction(node)) {
            started = true;
        } else if (started) {
            return true;
        }
    }
    const Element root = document.document_element();
    const std::ptrdiff_t rootAt = root.offset_debug();
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (rootAt >= 0 && text.find("<?", static_cast<std::size_t>(rootAt)) == std::string_view::npos) {
        return false;
    }
    return static_cast<bool>(root.find_node(isInstruction));
}

// Parses the document and returns its single value element (the child of <plist>, or a bare
// root), or a null element with a log line. The bytes are taken up to the first zero byte, as a
// C-string reader takes them, so a file with a zero byte inside reads as it always has; and always
// as UTF-8, whatever the declaration or a byte-order mark says, so a file in another encoding stays
// unreadable instead of being read differently.
Element rootValue(pugi::xml_document& document, const Data& data)
{
    if (data.isNull() || data.getSize() == 0) {
        Log::warning(kTag, "empty or missing property list");
        return {};
    }
    if (PropertyList::isBinary(data)) {
        Log::warning(kTag, "binary property lists are not supported");
        return {};
    }
    const auto* bytes = data.getBytes();
    const void* zero = std::memchr(bytes, 0, data.getSize());
    const std::size_t size =
        zero ? static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - bytes) : data.getSize();
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_pi;
    pugi::xml_parse_result result = document.load_buffer(bytes, size, kOptions, pugi::encoding_utf8);
    if (!result) {
        Log::writef(LogLevel::Warning, kTag, "malformed property list: %s at byte %lld", result.description(),
                    static_cast<long long>(result.offset));
        return {};
    }
    if (hasMisplacedInstruction(document, bytes, size)) {
        Log::warning(kTag, "malformed property list: a processing instruction after the start");
        return {};
    }
    Element root = document.document_element();
    if (root && named(root, "plist")) {
        root = firstElement(root);
    }
    if (!root) {
        Log::warning(kTag, "property list without a value");
    }
    return root;
}

// Reading into engine objects. Returns an autoreleased object, or nullptr for a malformed element.
Ref* readObject(const Element& element, int depth, std::string& scratch);

Dictionary* readDictionary(const Element& element, int depth, std::string& scratch)
{
    Dictionary* result = Dictionary::create();
    // A key and a value an entry: room made once instead of as the entries come.
    std::size_t elements = 0;
    for (Element child = firstElement(element); child; child = nextElement(child)) {
        ++elements;
    }
    result->reserve(elements / 2);
    std::string key;
    for (Element child = firstElement(element); child; child = nextElement(child)) {
        if (kindOf(child) != ElementKind::Key) {
            Log::writef(LogLevel::Warning, kTag, "expected <key>, found <%s>", child.name());
            return nullptr;
        }
        Element valueElement = nextElement(child);
        if (!valueElement) {
            Log::warning(kTag, "key without a value");
            return nullptr;
        }
        std::optional<std::string_view> keyText = textOf(child, scratch);
        if (!keyText) {
            return nullptr;
        }
        // The key is read as a view of the parsed text; only a key joined from several text nodes
        // is in the scratch string, which reading the value reuses, so that one is kept aside.
        std::string_view keyView = *keyText;
        if (!keyView.empty() && keyView.data() == scratch.data()) {
            key.assign(keyView);
            keyView = key;
        }
        Ref* value = readObject(valueElement, depth + 1, scratch);
        if (!value) {
            return nullptr;
        }
        result->setObject(value, keyView);
        child = valueElement;
    }
    return result;
}

Array* readArray(const Element& element, int depth, std::string& scratch)
{
    Array* result = Array::create();
    for (Element child = firstElement(element); child; child = nextElement(child)) {
        Ref* value = readObject(child, depth + 1, scratch);
        if (!value) {
            return nullptr;
        }
        result->addObject(value);
    }
    return result;
}

Ref* readObject(const Element& element, int depth, std::string& scratch)
{
    if (depth > PropertyList::kMaxDepth) {
        Log::warning(kTag, "property list nested too deeply");
        return nullptr;
    }
    switch (kindOf(element)) {
    case ElementKind::String:
    case ElementKind::Integer:
    case ElementKind::Real:
    case ElementKind::Date:
    case ElementKind::Data: {
        std::optional<std::string_view> text = textOf(element, scratch);
        return text ? String::create(*text) : nullptr;
    }
    case ElementKind::Dict:
        return readDictionary(element, depth, scratch);
    case ElementKind::Array:
        return readArray(element, depth, scratch);
    case ElementKind::True:
        return Bool::create(true);
    case ElementKind::False:
        return Bool::create(false);
    default:
        Log::writef(LogLevel::Warning, kTag, "unknown element <%s>", element.name());
        return nullptr;
    }
}

// The integer of a text of an optional minus and digits alone that fits 32 bits, read without a
// copy; nothing for any other text (the caller's general reading decides those).
std::optional<int> plainInt(std::string_view text)
{
    const std::size_t digitsFrom = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digitsFrom) {
        return std::nullopt;
    }
    for (std::size_t i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    int value = 0;
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reading into values, written into `out` in place (a map or vector read is built where it will
// stay, each key copied once, into its entry). False for a malformed element; `out` then holds a
// part of it, which the caller drops.
bool readValue(const Element& element, int depth, Value& out, std::string& scratch)
{
    if (depth > PropertyList::kMaxDepth) {
        Log::warning(kTag, "property list nested too deeply");
        return false;
    }
    const ElementKind kind = kindOf(element);
    switch (kind) {
    case ElementKind::Dict: {
        ValueMap& map = out.asValueMap();
        map.clear();
        for (Element child = firstElement(element); child; child = nextElement(child)) {
            Element valueElement = nextElement(child);
            if (kindOf(child) != ElementKind::Key || !valueElement) {
                Log::warning(kTag, "malformed dictionary entry");
                return false;
            }
            std::optional<std::string_view> key = textOf(child, scratch);
            if (!key) {
                return false;
            }
            // A key met twice keeps its last value, read over the first.
            Value& value = map.try_emplace(std::string(*key)).first->second;
            if (!readValue(valueElement, depth + 1, value, scratch)) {
                return false;
            }
            child = valueElement;
        }
        return true;
    }
    case ElementKind::Array: {
        ValueVector& vector = out.asValueVector();
        vector.clear();
        for (Element child = firstElement(element); child; child = nextElement(child)) {
            if (!readValue(child, depth + 1, vector.emplace_back(), scratch)) {
                return false;
            }
        }
        return true;
    }
    case ElementKind::True:
    case ElementKind::False:
        out = Value(kind == ElementKind::True);
        return true;
    case ElementKind::String:
    case ElementKind::Integer:
    case ElementKind::Real:
    case ElementKind::Date:
    case ElementKind::Data:
        break;
    default:
        Log::writef(LogLevel::Warning, kTag, "unknown element <%s>", element.name());
        return false;
    }
    std::optional<std::string_view> text = textOf(element, scratch);
    if (!text) {
        return false;
    }
    if (kind == ElementKind::Integer) {
        if (std::optional<int> number = plainInt(*text)) {
            out = Value(*number);
            return true;
        }
        // Anything but plain digits (a sign, white space, too many digits) is read as it always
        // was, and kept as its text when it is no 32-bit integer.
        std::string copy(*text);
        errno = 0;
        char* end = nullptr;
        long long number = std::strtoll(copy.c_str(), &end, 10);
        bool fits = errno == 0 && end != copy.c_str() && *end == '\0' && number >= INT_MIN && number <= INT_MAX;
        out = fits ? Value(static_cast<int>(number)) : Value(std::move(copy));
    } else if (kind == ElementKind::Real) {
        out = Value(std::strtod(std::string(*text).c_str(), nullptr));
    } else {
        out = Value(std::string(*text));
    }
    return true;
}

void writeObject(PlistTextWriter& writer, const Ref* object);

void writeDictionary(PlistTextWriter& writer, const Dictionary* dictionary)
{
    if (dictionary->count() == 0) {
        writer.empty("dict");
        return;
    }
    writer.openLine("dict");
    for (const auto& [key, object] : *dictionary) {
        writer.text("key", key);
        writeObject(writer, object);
    }
    writer.close("dict");
}

void writeArray(PlistTextWriter& writer, const Array* array)
{
    if (array->count() == 0) {
        writer.empty("array");
        return;
    }
    writer.openLine("array");
    for (const Ref* object : *array) {
        writeObject(writer, object);
    }
    writer.close("array");
}

void writeObject(PlistTextWriter& writer, const Ref* object)
{
    if (auto* text = dynamic_cast<const String*>(object)) {
        writer.text("string", text->getString());
    } else if (auto* integer = dynamic_cast<const Integer*>(object)) {
        writer.text("integer", std::to_string(integer->getValue()));
    } else if (auto* real = dynamic_cast<const Float*>(object)) {
        writer.text("real", Value(real->getValue()).asString());
    } else if (auto* real64 = dynamic_cast<const Double*>(object)) {
        writer.text("real", Value(real64->getValue()).asString());
    } else if (auto* flag = dynamic_cast<const Bool*>(object)) {
        writer.empty(flag->getValue() ? "true" : "false");
    } else if (auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        writeDictionary(writer, dictionary);
    } else if (auto* array = dynamic_cast<const Array*>(object)) {
        writeArray(writer, array);
    } else {
        // The dictionary entry's key is already written: keep the file well-formed.
        Log::warning(kTag, "an object of a kind property lists cannot hold was written as an empty string");
        writer.text("string", "");
    }
}

void writeValue(PlistTextWriter& writer, const Value& value)
{
    switch (value.getType()) {
    case Value::Type::INTEGER:
        writer.text("integer", value.asString());
        break;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        writer.text("real", value.asString());
        break;
    case Value::Type::BOOLEAN:
        writer.empty(value.asBool() ? "true" : "false");
        break;
    case Value::Type::STRING:
    case Value::Type::NONE:
        writer.text("string", value.asString());
        break;
    case Value::Type::VECTOR:
        if (value.asValueVector().empty()) {
            writer.empty("array");
            break;
        }
        writer.openLine("array");
        for (const Value& v : value.asValueVector()) {
            writeValue(writer, v);
        }
        writer.close("array");
        break;
    case Value::Type::MAP:
        if (value.asValueMap().empty()) {
            writer.empty("dict");
            break;
        }
        writer.openLine("dict");
        for (const auto& [k, v] : value.asValueMap()) {
            writer.text("key", k);
            writeValue(writer, v);
        }
        writer.close("dict");
        break;
    }
}

// The whole document, or nothing (with a log line naming the file it was meant for, if any) when a
// text could not be written.
template <typename Body> std::optional<std::string> document(Body body, const std::string* fullPath)
{
    PlistTextWriter writer;
    body(writer);
    return writer.finish(fullPath);
}

// A missing dictionary or array is written as an empty one.
std::optional<std::string> xmlOf(const Dictionary* dictionary, const std::string* fullPath)
{
    return document([&](PlistTextWriter& w) { dictionary ? writeDictionary(w, dictionary) : w.empty("dict"); }, fullPath);
}

std::optional<std::string> xmlOf(const Array* array, const std::string* fullPath)
{
    return document([&](PlistTextWriter& w) { array ? writeArray(w, array) : w.empty("array"); }, fullPath);
}

std::optional<std::string> xmlOf(const ValueMap& map, const std::string* fullPath)
{
    return document([&](PlistTextWriter& w) { writeValue(w, Value(map)); }, fullPath);
}

std::optional<std::string> xmlOf(const ValueVector& vector, const std::string* fullPath)
{
    return document([&](PlistTextWriter& w) { writeValue(w, Value(vector)); }, fullPath);
}

bool writeTextFile(const std::optional<std::string>& text, const std::string& fullPath)
{
    if (!text) {
        return false;
    }
    if (!FileUtils::getInstance()->writeStringToFile(*text, fullPath)) {
        Log::writef(LogLevel::Warning, kTag, "could not write %s", fullPath.c_str());
        return false;
    }
    return true;
}

} // namespace

bool PropertyList::isBinary(const Data& data)
{
    static constexpr char kMagic[] = "bplist";
    return data.getSize() >= 6 && std::memcmp(data.getBytes(), kMagic, 6) == 0;
}

bool PropertyList::isXmlDictionary(const Data& data)
{
    pugi::xml_document doc;
    Element root = rootValue(doc, data);
    return root && named(root, "dict");
}

Dictionary* PropertyList::readDictionaryFromData(const Data& data)
{
    pugi::xml_document doc;
    Element root = rootValue(doc, data);
    if (!root) {
        return nullptr;
    }
    if (!named(root, "dict")) {
        Log::warning(kTag, "property list root is not a dictionary");
        return nullptr;
    }
    std::string scratch;
    return readDictionary(root, 1, scratch);
}

Dictionary* PropertyList::readDictionaryFromFile(const std::string& fullPath)
{
    return readDictionaryFromData(FileUtils::getInstance()->getDataFromFile(fullPath));
}

Array* PropertyList::readArrayFromData(const Data& data)
{
    pugi::xml_document doc;
    Element root = rootValue(doc, data);
    if (!root) {
        return nullptr;
    }
    if (!named(root, "array")) {
        Log::warning(kTag, "property list root is not an array");
        return nullptr;
    }
    std::string scratch;
    return readArray(root, 1, scratch);
}

Array* PropertyList::readArrayFromFile(const std::string& fullPath)
{
    return readArrayFromData(FileUtils::getInstance()->getDataFromFile(fullPath));
}

std::optional<ValueMap> PropertyList::readValueMapFromData(const Data& data)
{
    pugi::xml_document doc;
    Element root = rootValue(doc, data);
    if (!root) {
        return std::nullopt;
    }
    if (!named(root, "dict")) {
        Log::warning(kTag, "property list root is not a dictionary");
        return std::nullopt;
    }
    Value value;
    std::string scratch;
    if (!readValue(root, 1, value, scratch)) {
        return std::nullopt;
    }
    return std::move(value.asValueMap());
}

std::optional<ValueMap> PropertyList::readValueMapFromFile(const std::string& fullPath)
{
    return readValueMapFromData(FileUtils::getInstance()->getDataFromFile(fullPath));
}

std::optional<ValueVector> PropertyList::readValueVectorFromData(const Data& data)
{
    pugi::xml_document doc;
    Element root = rootValue(doc, data);
    if (!root) {
        return std::nullopt;
    }
    if (!named(root, "array")) {
        Log::warning(kTag, "property list root is not an array");
        return std::nullopt;
    }
    Value value;
    std::string scratch;
    if (!readValue(root, 1, value, scratch)) {
        return std::nullopt;
    }
    return std::move(value.asValueVector());
}

std::optional<ValueVector> PropertyList::readValueVectorFromFile(const std::string& fullPath)
{
    return readValueVectorFromData(FileUtils::getInstance()->getDataFromFile(fullPath));
}

std::optional<std::string> PropertyList::toXml(const Dictionary* dictionary)
{
    return xmlOf(dictionary, nullptr);
}

std::optional<std::string> PropertyList::toXml(const Array* array)
{
    return xmlOf(array, nullptr);
}

std::optional<std::string> PropertyList::toXml(const ValueMap& map)
{
    return xmlOf(map, nullptr);
}

std::optional<std::string> PropertyList::toXml(const ValueVector& vector)
{
    return xmlOf(vector, nullptr);
}

bool PropertyList::writeToFile(const Dictionary* dictionary, const std::string& fullPath)
{
    return writeTextFile(xmlOf(dictionary, &fullPath), fullPath);
}

bool PropertyList::writeToFile(const Array* array, const std::string& fullPath)
{
    return writeTextFile(xmlOf(array, &fullPath), fullPath);
}

bool PropertyList::writeToFile(const ValueMap& map, const std::string& fullPath)
{
    return writeTextFile(xmlOf(map, &fullPath), fullPath);
}

bool PropertyList::writeToFile(const ValueVector& vector, const std::string& fullPath)
{
    return writeTextFile(xmlOf(vector, &fullPath), fullPath);
}

} // namespace engine
