/*
 * Collects key and value pairs as strings in one dictionary, which can be turned into a request
 * body, saved to a property list file and loaded back. The adding methods all end in store(),
 * which checks the key; the encoding ones pass Base64 text. Saving and flushing share writeFile(),
 * and loading replaces what is in memory.
 */
#include "Connection/PostData.h"

#include "Connection/FormEncoding.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Save/SaveFileWriter.h"

#include "engine/base/Base64.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr const char* kTag = "PostData";

// True when the printf format converts exactly one double and nothing else.
bool isSingleFloatFormat(const char* format)
{
    // "%.2f%%" gives one conversion and passes; "%d" and "%*f" fail at the conversion letter, and
    // "%f %f" counts two.
    int conversions = 0;
    for (const char* c = format; *c != '\0'; ++c) {
        if (*c != '%') {
            continue;
        }
        ++c;
        if (*c == '%') {
            continue;
        }
        // The end of the text is tested before strchr, which also finds the terminating zero and
        // would let the loop run past the string.
        while (*c != '\0' && std::strchr("-+ #0", *c) != nullptr) {
            ++c;
        }
        while (std::isdigit(static_cast<unsigned char>(*c))) {
            ++c;
        }
        if (*c == '.') {
            ++c;
            while (std::isdigit(static_cast<unsigned char>(*c))) {
                ++c;
            }
        }
        if (*c == 'l') {
            ++c;
        }
        if (*c == '\0' || std::strchr("fFeEgGaA", *c) == nullptr) {
            return false;
        }
        // The pointer stays on the conversion letter; the outer loop steps past it.
        ++conversions;
    }
    return conversions == 1;
}

} // namespace

std::unique_ptr<PostData> PostData::create()
{
    return std::make_unique<PostData>();
}

std::unique_ptr<PostData> PostData::createWithLoadData()
{
    std::unique_ptr<PostData> data = create();
    data->loadData();
    return data;
}

PostData::PostData() : _postDatas(engine::Dictionary::create())
{
    // This reference is the one the destructor releases.
    _postDatas->retain();
}

PostData::~PostData()
{
    _postDatas->release();
}

void PostData::store(const std::string& value, const char* key)
{
    if (key == nullptr) {
        engine::Log::warning(kTag, "refused a field without a key");
        return;
    }
    if (!FormEncoding::acceptKey(key, "post data")) {
        return;
    }
    // A key holds one value: storing "a" as 1 and then as 2 leaves 2.
    _postDatas->removeObjectForKey(key);
    _postDatas->setObject(engine::String::create(value), key);
}

void PostData::addValueWithKey(const char* value, const char* key)
{
    // A null value becomes an empty field instead of dropping the key.
    store(value != nullptr ? value : "", key);
}

void PostData::addValueWithKey(int value, const char* key)
{
    store(std::to_string(value), key);
}

void PostData::addEncodingValueWithKey(const char* value, const char* key)
{
    store(engine::Base64::encode(value != nullptr ? value : ""), key);
}

void PostData::addEncodingValueWithKey(int value, const char* key)
{
    store(engine::Base64::encode(std::to_string(value)), key);
}

void PostData::addEncodingValueWithKey(float value, const char* key, const char* format)
{
    // The format is checked before use because snprintf gets one double; a second conversion or a
    // "%s" would read an argument that was not passed.
    if (format == nullptr || !isSingleFloatFormat(format)) {
        engine::Log::warning(kTag, "refused a number format that does not print exactly one floating value");
        return;
    }
    char text[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int length = std::snprintf(text, sizeof(text), format, static_cast<double>(value));
#pragma GCC diagnostic pop
    // snprintf returns the length the full text needs, so 512 or more means it was cut; "%600f" is
    // refused this way.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof(text)) {
        engine::Log::warning(kTag, "refused a number format whose text does not fit");
        return;
    }
    // With 1.5 and "%.2f" the text is "1.50", stored as "MS41MA==".
    store(engine::Base64::encode(std::string_view(text, static_cast<std::size_t>(length))), key);
}

void PostData::addEncodingValueWithKey(float value, const char* key)
{
    addEncodingValueWithKey(value, key, "%f");
}

void PostData::addEncodingValueWithKey(double value, const char* key)
{
    // The largest finite double needs 309 digits, a point, six decimals and perhaps a sign: 317
    // characters.
    char text[512];
    int length = std::snprintf(text, sizeof(text), "%f", value);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof(text)) {
        engine::Log::warning(kTag, "a number too large to print was not stored");
        return;
    }
    store(engine::Base64::encode(std::string_view(text, static_cast<std::size_t>(length))), key);
}

std::string PostData::description() const
{
    std::string body;
    for (const auto& [key, object] : *_postDatas) {
        // A value that is not a string still sends its key, with empty text.
        auto* value = dynamic_cast<const engine::String*>(object);
        FormEncoding::appendField(body, key, value != nullptr ? value->getString() : std::string(), !body.empty());
    }
    return body;
}

std::string PostData::getWritePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

bool PostData::savePostDatas() const
{
    // With no fields the file is left as it was, and false comes back without a log line.
    if (_postDatas->count() == 0) {
        return false;
    }
    return writeFile(_postDatas, "the post data (a pending battle result) could not be saved");
}

void PostData::loadData()
{
    // Clearing comes before the file checks, so a missing or unreadable file leaves no fields.
    _postDatas->removeAllObjects();
    std::string path = getWritePath();
    if (!KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        return;
    }
    engine::Dictionary* loaded = engine::PropertyList::readDictionaryFromFile(path);
    if (loaded == nullptr) {
        return;
    }
    for (const auto& [key, object] : *loaded) {
        if (dynamic_cast<engine::String*>(object) != nullptr) {
            _postDatas->setObject(object, key);
        }
    }
}

bool PostData::flushData()
{
    // Clears the file but not the fields in memory; a later savePostDatas() would write those
    // back.
    engine::Dictionary* empty = engine::Dictionary::create();
    return writeFile(empty, "the post data could not be cleared; its fields will be sent again");
}

bool PostData::writeFile(const engine::Dictionary* dictionary, const char* what)
{
    // The text is made before the file is touched, so the previous fields stay when it cannot be.
    std::optional<std::string> xml = engine::PropertyList::toXml(dictionary);
    // Both failures log the caller's text, which says what the loss means there.
    if (!xml) {
        engine::Log::error(kTag, what);
        return false;
    }
    engine::Data bytes = engine::Data::fromString(*xml);
    if (SaveFileWriter::getInstance().write(getWritePath(), bytes, kWriteAttempts)) {
        return true;
    }
    engine::Log::error(kTag, what);
    return false;
}
