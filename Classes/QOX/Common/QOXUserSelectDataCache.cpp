/*
 * Keeps menu choices in two layers, the engine's persistent store and a text map in memory.
 * Getters look in the map first and fall back to the store, without copying what they find there
 * into the map. Setters write the store, flush it and then update the map, so once a key has been
 * set here, a change made directly in the store is not seen through this class.
 */
#include "QOX/Common/QOXUserSelectDataCache.h"

#include "QOX/Common/QOXDecimalId.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <cstdlib>
#include <sstream>

const char* const QOXUserSelectDataCache::KEY_UNIT_MYPAGE_SELECT_ID = "QOXKEYUNITMYPAGESELECTID";
const char* const QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID = "QOXKEYUNITLISTSELECTID";
const char* const QOXUserSelectDataCache::KEY_UNIT_COLLECTION_SELECT_ID = "QOXKEYUNITCOLLECTIONSELECTID";
const char* const QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE = "QOXKEYUNITCOLLECTIONATTRIBUTE";

namespace {

// Returning a reference to the pointer lets sharedInstance assign it and the destructor clear it.
QOXUserSelectDataCache*& instance()
{
    static QOXUserSelectDataCache* cache = nullptr;
    return cache;
}

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

} // namespace

QOXUserSelectDataCache* QOXUserSelectDataCache::sharedInstance()
{
    if (instance() == nullptr) {
        instance() = new QOXUserSelectDataCache();
    }
    return instance();
}

void QOXUserSelectDataCache::destroyInstance()
{
    if (instance() != nullptr) {
        // The pointer is not cleared here but in the destructor, which runs once the last
        // reference is gone.
        instance()->release();
    }
}

QOXUserSelectDataCache::~QOXUserSelectDataCache()
{
    _cache.clear();
    if (instance() == this) {
        instance() = nullptr;
    }
}

const std::string* QOXUserSelectDataCache::cached(const std::string& key) const
{
    // The result points into the map, so it is valid only until that key is saved again or the map
    // is cleared.
    auto found = _cache.find(key);
    return found == _cache.end() ? nullptr : &found->second;
}

bool QOXUserSelectDataCache::isMapCache(const std::string& key) const
{
    return cached(key) != nullptr;
}

int QOXUserSelectDataCache::getIntgerByKey(const std::string& key, int def)
{
    if (const std::string* text = cached(key)) {
        // A key in memory never yields def: text that does not start with a number, such as "abc",
        // reads as 0.
        return std::atoi(text->c_str());
    }
    return store()->getIntegerForKey(key, def);
}

bool QOXUserSelectDataCache::getBoolByKey(const std::string& key, bool def)
{
    if (const std::string* text = cached(key)) {
        return std::atoi(text->c_str()) != 0;
    }
    return store()->getBoolForKey(key, def);
}

std::string QOXUserSelectDataCache::getStringByKey(const std::string& key, const std::string& def)
{
    if (const std::string* text = cached(key)) {
        return *text;
    }
    return store()->getStringForKey(key, def);
}

float QOXUserSelectDataCache::getFloatByKey(const std::string& key, float def)
{
    if (const std::string* text = cached(key)) {
        return std::strtof(text->c_str(), nullptr);
    }
    return store()->getFloatForKey(key, def);
}

long long QOXUserSelectDataCache::getLongLongByKey(const std::string& key, long long def)
{
    // An absent value arrives as empty text, skips the parsing and gives def without a warning.
    const std::string text = getStringByKey(key, "");
    long long value = def;
    if (!text.empty() && !QOXDecimalId::fromText(text, value, true)) {
        engine::Log::writef(engine::LogLevel::Warning, "QOXUserSelectDataCache",
                            "the stored id under %s is not decimal text; it is ignored", key.c_str());
        return def;
    }
    return value;
}

void QOXUserSelectDataCache::setIntgerByKey(const std::string& key, int value)
{
    store()->setIntegerForKey(key, value);
    store()->flush();
    saveMapCache(key, value);
}

void QOXUserSelectDataCache::setBoolByKey(const std::string& key, bool value)
{
    store()->setBoolForKey(key, value);
    store()->flush();
    saveMapCache(key, value);
}

void QOXUserSelectDataCache::setStringByKey(const std::string& key, const std::string& value)
{
    store()->setStringForKey(key, value);
    store()->flush();
    saveMapCache(key, value);
}

void QOXUserSelectDataCache::setFloatByKey(const std::string& key, float value)
{
    store()->setFloatForKey(key, value);
    store()->flush();
    saveMapCache(key, value);
}

void QOXUserSelectDataCache::setLongLongByKey(const std::string& key, long long value)
{
    // Ids travel as text because the integer accessors take an int, which is too small for a value
    // like 5000000000.
    setStringByKey(key, QOXDecimalId::toText(value));
}

void QOXUserSelectDataCache::saveMapCache(const std::string& key, int value)
{
    saveMapCache(key, std::to_string(value));
}

void QOXUserSelectDataCache::saveMapCache(const std::string& key, bool value)
{
    // The explicit std::string matters: a bare literal would convert to bool before std::string,
    // and this overload would call itself without end.
    saveMapCache(key, std::string(value ? "1" : "0"));
}

void QOXUserSelectDataCache::saveMapCache(const std::string& key, float value)
{
    std::ostringstream text;
    text << value;
    saveMapCache(key, text.str());
}

void QOXUserSelectDataCache::saveMapCache(const std::string& key, const std::string& value)
{
    // The erase is needed because emplace leaves an existing entry unchanged.
    _cache.erase(key);
    _cache.emplace(key, value);
}
