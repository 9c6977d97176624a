#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

// The small choices menu pages remember between visits (the unit to show again after a page
// rebuilds itself, the open attribute tab), kept in the engine's key-value store and mirrored in
// memory as text. The memory starts empty at every start of the app, so the first read of a key
// comes from the store.
class QOXUserSelectDataCache : public engine::Ref {
public:
    // Unit ids and master card ids handed from a page to its rebuilt self; -1 means none. They
    // are 64-bit owned-unit ids, so they go through the long long accessors as decimal text.
    static const char* const KEY_UNIT_MYPAGE_SELECT_ID;
    static const char* const KEY_UNIT_LIST_SELECT_ID;
    static const char* const KEY_UNIT_COLLECTION_SELECT_ID;
    // The unit collection's attribute tab (read with default 1).
    static const char* const KEY_UNIT_COLLECTION_ATTRIBUTE;

    static QOXUserSelectDataCache* sharedInstance();
    // Drops the instance and its memory; the next sharedInstance() reads the store again.
    static void destroyInstance();

    ~QOXUserSelectDataCache() override;

    int getIntgerByKey(const std::string& key, int def);
    bool getBoolByKey(const std::string& key, bool def);
    std::string getStringByKey(const std::string& key, const std::string& def);
    float getFloatByKey(const std::string& key, float def);
    // The value kept as decimal text; the default when the text is not an optional "-" followed
    // by decimal digits only, or does not fit.
    long long getLongLongByKey(const std::string& key, long long def);

    // Each writes the store, flushes it and then replaces the memory entry.
    void setIntgerByKey(const std::string& key, int value);
    void setBoolByKey(const std::string& key, bool value);
    void setStringByKey(const std::string& key, const std::string& value);
    void setFloatByKey(const std::string& key, float value);
    void setLongLongByKey(const std::string& key, long long value);

    bool isMapCache(const std::string& key) const;

private:
    QOXUserSelectDataCache() = default;

    void saveMapCache(const std::string& key, int value);
    void saveMapCache(const std::string& key, bool value);
    void saveMapCache(const std::string& key, float value);
    void saveMapCache(const std::string& key, const std::string& value);
    // The memory text of the key, or null.
    const std::string* cached(const std::string& key) const;

    std::map<std::string, std::string> _cache;
};
