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

namespace engine {
namespace {

constexpr const char* kTag = "PropertyList";
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

const char* textOf(const tinyxml2::XMLElement* element)
{
    const char* text = element->GetText();
    return text ? text : "";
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
        Ref* value = readObject(valueElement, depth + 1);
        if (!value) {
            return nullptr;
        }
        result->setObject(value, textOf(child));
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
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0 ||
        std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        return String::create(textOf(element));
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
            Value value;
            if (!readValue(valueElement, depth + 1, value)) {
                return false;
            }
            map[textOf(child)] = std::move(value);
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
    if (std::strcmp(name, "integer") == 0) {
        const char* text = textOf(element);
        errno = 0;
        char* end = nullptr;
        long long number = std::strtoll(text, &end, 10);
        bool fits = errno == 0 && end != text && *end == '\0' && number >= INT_MIN && number <= INT_MAX;
        out = fits ? Value(static_cast<int>(number)) : Value(std::string(text));
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        out = Value(std::strtod(textOf(element), nullptr));
        return true;
    }
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        out = Value(std::string(textOf(element)));
        return true;
    }
    Log::writef(LogLevel::Warning, kTag, "unknown element <%s>", name);
    return false;
}

void writeText(tinyxml2::XMLPrinter& printer, const char* element, const std::string& text)
{
    printer.OpenElement(element);
    printer.PushText(text.c_str());
    printer.CloseElement();
}

void writeEmpty(tinyxml2::XMLPrinter& printer, const char* element)
{
    printer.OpenElement(element);
    printer.CloseElement();
}

void writeObject(tinyxml2::XMLPrinter& printer, const Ref* object);

void writeDictionary(tinyxml2::XMLPrinter& printer, const Dictionary* dictionary)
{
    printer.OpenElement("dict");
    for (const auto& [key, object] : *dictionary) {
        writeText(printer, "key", key);
        writeObject(printer, object);
    }
    printer.CloseElement();
}

void writeArray(tinyxml2::XMLPrinter& printer, const Array* array)
{
    printer.OpenElement("array");
    for (const Ref* object : *array) {
        writeObject(printer, object);
    }
    printer.CloseElement();
}

void writeObject(tinyxml2::XMLPrinter& printer, const Ref* object)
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

void writeValue(tinyxml2::XMLPrinter& printer, const Value& value)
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

template <typename Body>
std::string document(Body body)
{
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    body(printer);
    printer.CloseElement();
    return std::string(kHeader) + printer.CStr();
}

bool writeTextFile(const std::string& text, const std::string& fullPath)
{
    if (!FileUtils::getInstance()->writeStringToFile(text, fullPath)) {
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

std::string PropertyList::toXml(const Dictionary* dictionary)
{
    return document([&](tinyxml2::XMLPrinter& p) {
        if (dictionary) {
            writeDictionary(p, dictionary);
        } else {
            writeEmpty(p, "dict");
        }
    });
}

std::string PropertyList::toXml(const Array* array)
{
    return document([&](tinyxml2::XMLPrinter& p) {
        if (array) {
            writeArray(p, array);
        } else {
            writeEmpty(p, "array");
        }
    });
}

std::string PropertyList::toXml(const ValueMap& map)
{
    return document([&](tinyxml2::XMLPrinter& p) { writeValue(p, Value(map)); });
}

std::string PropertyList::toXml(const ValueVector& vector)
{
    return document([&](tinyxml2::XMLPrinter& p) { writeValue(p, Value(vector)); });
}

bool PropertyList::writeToFile(const Dictionary* dictionary, const std::string& fullPath)
{
    return writeTextFile(toXml(dictionary), fullPath);
}

bool PropertyList::writeToFile(const Array* array, const std::string& fullPath)
{
    return writeTextFile(toXml(array), fullPath);
}

bool PropertyList::writeToFile(const ValueMap& map, const std::string& fullPath)
{
    return writeTextFile(toXml(map), fullPath);
}

bool PropertyList::writeToFile(const ValueVector& vector, const std::string& fullPath)
{
    return writeTextFile(toXml(vector), fullPath);
}

} // namespace engine
