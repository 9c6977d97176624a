#include "engine/platform/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kTag = "PropertyList";
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// The whole text of a key, string, number, date or data element: every text node in order, since
// a comment or a CDATA section splits a value into several. False, with a log line, when the
// element holds an element, which no property list does.
bool textOf(const tinyxml2::XMLElement* element, std::string& out)
{
    out.clear();
    for (const tinyxml2::XMLNode* node = element->FirstChild(); node; node = node->NextSibling()) {
        if (const tinyxml2::XMLText* text = node->ToText()) {
            out += text->Value();
        } else if (const tinyxml2::XMLElement* inner = node->ToElement()) {
            Log::writef(LogLevel::Warning, kTag, "<%s> holds an element <%s>", element->Name(), inner->Name());
            return false;
        }
    }
    return true;
}

bool isTextElement(const char* name)
{
    return std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0 ||
           std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0;
}

// Parses the document and returns its single value element (the child of <plist>, or a bare
// root), or nullptr with a log line.
const tinyxml2::XMLElement* rootValue(tinyxml2::XMLDocument& document, const Data& data)
{
    if (data.isNull() || data.getSize() == 0) {
        Log::warning(kTag, "empty or missing property list");
        return nullptr;
    }
    if (PropertyList::isBinary(data)) {
        Log::warning(kTag, "binary property lists are not supported");
        return nullptr;
    }
    auto error = document.Parse(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    if (error != tinyxml2::XML_SUCCESS) {
        Log::writef(LogLevel::Warning, kTag, "malformed property list: %s", document.ErrorStr());
        return nullptr;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root && std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
    }
    if (!root) {
        Log::warning(kTag, "property list without a value");
    }
    return root;
}

// Reading into engine objects. Returns an autoreleased object, or nullptr for a malformed element.
Ref* readObject(const tinyxml2::XMLElement* element, int depth);

Dictionary* readDictionary(const tinyxml2::XMLElement* element, int depth)
{
    Dictionary* result = Dictionary::create();
    for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "key") != 0) {
            Log::writef(LogLevel::Warning, kTag, "expected <key>, found <%s>", child->Name());
            return nullptr;
        }
        const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
        if (!valueElement) {
            Log::warning(kTag, "key without a value");
            return nullptr;
        }
        std::string key;
        if (!textOf(child, key)) {
            return nullptr;
        }
        Ref* value = readObject(valueElement, depth + 1);
        if (!value) {
            return nullptr;
        }
        result->setObject(value, key);
        child = valueElement;
    }
    return result;
}

Array* readArray(const tinyxml2::XMLElement* element, int depth)
{
    Array* result = Array::create();
    for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        Ref* value = readObject(child, depth + 1);
        if (!value) {
            return nullptr;
        }
        result->addObject(value);
    }
    return result;
}

Ref* readObject(const tinyxml2::XMLElement* element, int depth)
{
    if (depth > PropertyList::kMaxDepth) {
        Log::warning(kTag, "property list nested too deeply");
        return nullptr;
    }
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0) {
        return readDictionary(element, depth);
    }
    if (std::strcmp(name, "array") == 0) {
        return readArray(element, depth);
    }
    if (std::strcmp(name, "true") == 0) {
        return Bool::create(true);
    }
    if (std::strcmp(name, "false") == 0) {
        return Bool::create(false);
    }
    if (isTextElement(name)) {
        std::string text;
        return textOf(element, text) ? String::create(text) : nullptr;
    }
    Log::writef(LogLevel::Warning, kTag, "unknown element <%s>", name);
    return nullptr;
}

// Reading into values. False for a malformed element.
bool readValue(const tinyxml2::XMLElement* element, int depth, Value& out)
{
    if (depth > PropertyList::kMaxDepth) {
        Log::warning(kTag, "property list nested too deeply");
        return false;
    }
    const char* name = element->Name();
    if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
            const tinyxml2::XMLElement* valueElement = child->NextSiblingElement();
            if (std::strcmp(child->Name(), "key") != 0 || !valueElement) {
                Log::warning(kTag, "malformed dictionary entry");
                return false;
            }
            std::string key;
            Value value;
            if (!textOf(child, key) || !readValue(valueElement, depth + 1, value)) {
                return false;
            }
            map[key] = std::move(value);
            child = valueElement;
        }
        out = Value(std::move(map));
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        ValueVector vector;
        for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
            Value value;
            if (!readValue(child, depth + 1, value)) {
                return false;
            }
            vector.push_back(std::move(value));
        }
        out = Value(std::move(vector));
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = Value(name[0] == 't');
        return true;
    }
    if (!isTextElement(name)) {
        Log::writef(LogLevel::Warning, kTag, "unknown element <%s>", name);
        return false;
    }
    std::string text;
    if (!textOf(element, text)) {
        return false;
    }
    if (std::strcmp(name, "integer") == 0) {
        errno = 0;
        char* end = nullptr;
        long long number = std::strtoll(text.c_str(), &end, 10);
        bool fits = errno == 0 && end != text.c_str() && *end == '\0' && number >= INT_MIN && number <= INT_MAX;
        out = fits ? Value(static_cast<int>(number)) : Value(std::move(text));
    } else if (std::strcmp(name, "real") == 0) {
        out = Value(std::strtod(text.c_str(), nullptr));
    } else {
        out = Value(std::move(text));
    }
    return true;
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The byte count of the well-formed UTF-8 sequence at text[pos] when it encodes a character that
// XML 1.0 allows (tab, LF, CR, U+0020-U+D7FF, U+E000-U+FFFD, U+10000-U+10FFFF); 0 otherwise.
std::size_t xmlCharacterAt(std::string_view text, std::size_t pos)
{
    auto byte = [&](std::size_t i) -> unsigned {
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u;
    };
    auto within = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return within(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 would start overlong forms below A0, ED the surrogates from A0 on.
        if (!within(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) || !within(2, 0x80, 0xBF)) {
            return 0;
        }
        bool nonCharacter = lead == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE; // U+FFFE, U+FFFF
        return nonCharacter ? 0 : 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bool second = within(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF);
        return second && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// The offset of the first byte of the text that XML cannot hold, if there is one.
std::optional<std::size_t> firstUnholdable(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = xmlCharacterAt(text, pos);
        if (length == 0) {
            return pos;
        }
        pos += length;
    }
    return std::nullopt;
}

// tinyxml2's printer, writing texts so that every XML reader gives them back byte for byte. Readers
// (tinyxml2 among them) drop a text that is only white space, and every reader turns CR and CRLF
// into LF, so every CR, and the white space at either end of a text, is written as a character
// reference. A text that XML cannot hold at all (NUL and the other characters XML 1.0 forbids,
// bytes that are not UTF-8) is not written: the printer keeps where the first one was, and the
// document is refused.
class PlistPrinter : public tinyxml2::XMLPrinter {
public:
    void pushText(std::string_view text)
    {
        // Seals the open element and marks it as holding text, so it closes on the same line.
        PushText("");
        if (!_refusedAt) {
            _refusedAt = firstUnholdable(text);
        }
        if (_refusedAt) {
            return;
        }
        std::size_t first = 0;
        while (first < text.size() && isWhiteSpace(text[first])) {
            ++first;
        }
        std::size_t end = text.size();
        while (end > first && isWhiteSpace(text[end - 1])) {
            --end;
        }
        std::string out;
        out.reserve(text.size() + 16);
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c == '&') {
                out += "&amp;";
            } else if (c == '<') {
                out += "&lt;";
            } else if (c == '>') {
                out += "&gt;";
            } else if (c == '\r' || (isWhiteSpace(c) && (i < first || i >= end))) {
                out += "&#" + std::to_string(static_cast<int>(c)) + ";";
            } else {
                out += c;
            }
        }
        Write(out.data(), out.size());
    }

    // Where the first text that XML cannot hold had its first such byte; nothing when all fit.
    const std::optional<std::size_t>& refusedAt() const { return _refusedAt; }

private:
    std::optional<std::size_t> _refusedAt;
};

void writeText(PlistPrinter& printer, const char* element, std::string_view text)
{
    printer.OpenElement(element);
    printer.pushText(text);
    printer.CloseElement();
}

void writeEmpty(PlistPrinter& printer, const char* element)
{
    printer.OpenElement(element);
    printer.CloseElement();
}

void writeObject(PlistPrinter& printer, const Ref* object);

void writeDictionary(PlistPrinter& printer, const Dictionary* dictionary)
{
    printer.OpenElement("dict");
    for (const auto& [key, object] : *dictionary) {
        writeText(printer, "key", key);
        writeObject(printer, object);
    }
    printer.CloseElement();
}

void writeArray(PlistPrinter& printer, const Array* array)
{
    printer.OpenElement("array");
    for (const Ref* object : *array) {
        writeObject(printer, object);
    }
    printer.CloseElement();
}

void writeObject(PlistPrinter& printer, const Ref* object)
{
    if (auto* text = dynamic_cast<const String*>(object)) {
        writeText(printer, "string", text->getString());
    } else if (auto* integer = dynamic_cast<const Integer*>(object)) {
        writeText(printer, "integer", std::to_string(integer->getValue()));
    } else if (auto* real = dynamic_cast<const Float*>(object)) {
        writeText(printer, "real", Value(real->getValue()).asString());
    } else if (auto* real64 = dynamic_cast<const Double*>(object)) {
        writeText(printer, "real", Value(real64->getValue()).asString());
    } else if (auto* flag = dynamic_cast<const Bool*>(object)) {
        writeEmpty(printer, flag->getValue() ? "true" : "false");
    } else if (auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        writeDictionary(printer, dictionary);
    } else if (auto* array = dynamic_cast<const Array*>(object)) {
        writeArray(printer, array);
    } else {
        // The dictionary entry's key is already written: keep the file well-formed.
        Log::warning(kTag, "an object of a kind property lists cannot hold was written as an empty string");
        writeText(printer, "string", "");
    }
}

void writeValue(PlistPrinter& printer, const Value& value)
{
    switch (value.getType()) {
    case Value::Type::INTEGER: writeText(printer, "integer", value.asString()); break;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE: writeText(printer, "real", value.asString()); break;
    case Value::Type::BOOLEAN: writeEmpty(printer, value.asBool() ? "true" : "false"); break;
    case Value::Type::STRING:
    case Value::Type::NONE: writeText(printer, "string", value.asString()); break;
    case Value::Type::VECTOR:
        printer.OpenElement("array");
        for (const Value& v : value.asValueVector()) {
            writeValue(printer, v);
        }
        printer.CloseElement();
        break;
    case Value::Type::MAP:
        printer.OpenElement("dict");
        for (const auto& [k, v] : value.asValueMap()) {
            writeText(printer, "key", k);
            writeValue(printer, v);
        }
        printer.CloseElement();
        break;
    }
}

// The whole document, or nothing (with a log line naming the file it was meant for, if any) when a
// text could not be written.
template <typename Body>
std::optional<std::string> document(Body body, const std::string* fullPath)
{
    PlistPrinter printer;
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    body(printer);
    printer.CloseElement();
    if (printer.refusedAt()) {
        Log::writef(LogLevel::Warning, kTag,
                    "%s%s: a text holds a character XML cannot hold (NUL, another control character or a "
                    "byte that is not UTF-8, at byte %zu of the text)",
                    fullPath ? "not writing " : "no property list", fullPath ? fullPath->c_str() : "",
                    *printer.refusedAt());
        return std::nullopt;
    }
    return std::string(kHeader) + printer.CStr();
}

// A missing dictionary or array is written as an empty one.
std::optional<std::string> xmlOf(const Dictionary* dictionary, const std::string* fullPath)
{
    return document([&](PlistPrinter& p) { dictionary ? writeDictionary(p, dictionary) : writeEmpty(p, "dict"); },
                    fullPath);
}

std::optional<std::string> xmlOf(const Array* array, const std::string* fullPath)
{
    return document([&](PlistPrinter& p) { array ? writeArray(p, array) : writeEmpty(p, "array"); }, fullPath);
}

std::optional<std::string> xmlOf(const ValueMap& map, const std::string* fullPath)
{
    return document([&](PlistPrinter& p) { writeValue(p, Value(map)); }, fullPath);
}

std::optional<std::string> xmlOf(const ValueVector& vector, const std::string* fullPath)
{
    return document([&](PlistPrinter& p) { writeValue(p, Value(vector)); }, fullPath);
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
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootValue(doc, data);
    return root && std::strcmp(root->Name(), "dict") == 0;
}

Dictionary* PropertyList::readDictionaryFromData(const Data& data)
{
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootValue(doc, data);
    if (!root) {
        return nullptr;
    }
    if (std::strcmp(root->Name(), "dict") != 0) {
        Log::warning(kTag, "property list root is not a dictionary");
        return nullptr;
    }
    return readDictionary(root, 1);
}

Dictionary* PropertyList::readDictionaryFromFile(const std::string& fullPath)
{
    return readDictionaryFromData(FileUtils::getInstance()->getDataFromFile(fullPath));
}

Array* PropertyList::readArrayFromData(const Data& data)
{
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootValue(doc, data);
    if (!root) {
        return nullptr;
    }
    if (std::strcmp(root->Name(), "array") != 0) {
        Log::warning(kTag, "property list root is not an array");
        return nullptr;
    }
    return readArray(root, 1);
}

Array* PropertyList::readArrayFromFile(const std::string& fullPath)
{
    return readArrayFromData(FileUtils::getInstance()->getDataFromFile(fullPath));
}

std::optional<ValueMap> PropertyList::readValueMapFromData(const Data& data)
{
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootValue(doc, data);
    if (!root) {
        return std::nullopt;
    }
    if (std::strcmp(root->Name(), "dict") != 0) {
        Log::warning(kTag, "property list root is not a dictionary");
        return std::nullopt;
    }
    Value value;
    if (!readValue(root, 1, value)) {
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
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = rootValue(doc, data);
    if (!root) {
        return std::nullopt;
    }
    if (std::strcmp(root->Name(), "array") != 0) {
        Log::warning(kTag, "property list root is not an array");
        return std::nullopt;
    }
    Value value;
    if (!readValue(root, 1, value)) {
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
