/*
 * Keeps settings as text in one map that is filled from the file at construction and written back
 * whole by flush(). The typed setters turn their value into text and meet in store(), which checks
 * the key; the getters meet in lookup() and then parse. _mutex guards the map, and _flushMutex is
 * taken before it when flushing. _filePath is set only in the constructor, so it is read without a
 * lock.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/TextValue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/platform/Log.h"

#include <memory>

namespace engine {
namespace {

constexpr const char* kTag = "UserDefault";
constexpr const char* kRoot = "userDefault";

std::mutex& instanceMutex()
{
    static std::mutex m;
    return m;
}

std::unique_ptr<UserDefault>& instanceSlot()
{
    static std::unique_ptr<UserDefault> slot;
    return slot;
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        // Built under the instance lock, so a second caller waits until the file is read and then
        // gets the same object. The constructor is private, which rules out std::make_unique.
        slot.reset(new UserDefault());
    }
    return slot.get();
}

void UserDefault::destroyInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

UserDefault::UserDefault()
{
    std::string writable = FileUtils::getInstance()->getWritablePath();
    if (writable.empty()) {
        Log::warning(kTag, "no writable path set; values are kept in memory only");
        return;
    }
    _filePath = writable + kFileName;
    // The status is not looked at: the store starts with whatever entries the read leaves in
    // _values.
    KeyValueFile::read(_filePath, kRoot, _values);
}

bool UserDefault::lookup(const std::string& key, std::string& text) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) {
        return false;
    }
    // Copied under the lock, so the caller's text stays valid when another thread changes or
    // deletes the entry.
    text = it->second;
    return true;
}

void UserDefault::store(const std::string& key, std::string text)
{
    if (!KeyValueFile::isValidKey(key)) {
        Log::warning(kTag, "refused a key that is empty or holds a carriage return or zero byte");
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _values[key] = std::move(text);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const
{
    std::string text;
    bool value = false;
    // The parse runs only when the key was found, and value is used only when both succeed; in
    // every other case the caller gets its default.
    return lookup(key, text) && TextValue::parseFlag(text, value) ? value : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const
{
    std::string text;
    int value = 0;
    return lookup(key, text) && TextValue::parseNumber(text, value) ? value : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const
{
    std::string text;
    float value = 0.0f;
    return lookup(key, text) && TextValue::parseNumber(text, value) ? value : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const
{
    std::string text;
    double value = 0.0;
    return lookup(key, text) && TextValue::parseNumber(text, value) ? value : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    std::string text;
    return lookup(key, text) ? text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    store(key, TextValue::flag(value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    store(key, TextValue::number(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value)
{
    store(key, TextValue::number(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value)
{
    store(key, TextValue::number(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    store(key, value);
}

bool UserDefault::hasKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _values.erase(key);
}

bool UserDefault::flush()
{
    // An empty path means that the constructor found nowhere to write, and it stays so for the
    // life of this instance.
    if (_filePath.empty()) {
        Log::warning(kTag, "flush: no writable path was set; nothing written");
        return false;
    }
    // One flush at a time, so an older snapshot can never be renamed over a newer one.
    std::lock_guard<std::mutex> flushing(_flushMutex);
    std::map<std::string, std::string> snapshot;
    {
        // Held for the copy alone, so getters and setters do not wait for the disk.
        std::lock_guard<std::mutex> lock(_mutex);
        snapshot = _values;
    }
    return KeyValueFile::write(snapshot, _filePath, kRoot);
}

} // namespace engine
