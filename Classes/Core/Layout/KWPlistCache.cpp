#include "Core/Layout/KWPlistCache.h"

#include "Core/File/KWFileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PropertyList.h"

namespace {

KWPlistCache* sharedCache = nullptr;

} // namespace

KWPlistCache* KWPlistCache::getInstance()
{
    if (sharedCache) {
        return sharedCache;
    }
    auto* cache = new KWPlistCache();
    if (!cache->init()) {
        delete cache;
        return nullptr;
    }
    sharedCache = cache;
    return sharedCache;
}

void KWPlistCache::destroyInstance()
{
    if (sharedCache) {
        sharedCache->release();
        sharedCache = nullptr;
    }
}

bool KWPlistCache::init()
{
    removeAllCache();
    return true;
}

engine::Dictionary* KWPlistCache::loadPlist(const std::string& path)
{
    auto found = _dictionaries.find(path);
    if (found != _dictionaries.end()) {
        return found->second.get();
    }
    if (!KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        return nullptr;
    }
    engine::Dictionary* dictionary = engine::PropertyList::readDictionaryFromFile(path);
    if (!dictionary) {
        return nullptr;
    }
    _dictionaries.emplace(path, dictionary);
    return dictionary;
}

void KWPlistCache::removeCache(const std::string& path)
{
    _dictionaries.erase(path);
}

void KWPlistCache::removeAllCache()
{
    _dictionaries.clear();
}
