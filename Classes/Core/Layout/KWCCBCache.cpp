/*
 * Keeps layout files as bytes and parses them anew for each request. readCcbNode gets the bytes
 * from bytesOf, which goes to the file system only for a name with no entry, and feeds them to a
 * new reader.
 */
#include "Core/Layout/KWCCBCache.h"

#include "engine/director/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"

namespace {

KWCCBCache* sharedCache = nullptr;

} // namespace

KWCCBCache* KWCCBCache::getInstance()
{
    if (sharedCache) {
        return sharedCache;
    }
    auto* cache = new KWCCBCache();
    if (!cache->init()) {
        delete cache;
        return nullptr;
    }
    // Set only after init succeeds, so a failed start leaves it null and the next call tries
    // again.
    sharedCache = cache;
    return sharedCache;
}

void KWCCBCache::destroyInstance()
{
    if (sharedCache) {
        sharedCache->release();
        sharedCache = nullptr;
    }
}

bool KWCCBCache::init()
{
    removeAllCache();
    return true;
}

const engine::Data& KWCCBCache::bytesOf(const std::string& file)
{
    auto found = _files.find(file);
    if (found != _files.end()) {
        return found->second;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    engine::Data bytes = path.empty() ? engine::Data() : files->getDataFromFile(path);
    if (bytes.isNull()) {
        bytes = engine::Data(std::vector<unsigned char>());
    }
    // Keyed by the name as given, not the resolved path, so two names for one file are kept twice.
    // An entry is made even when the read failed. Map elements do not move on later inserts, so
    // the returned reference holds until this entry is removed.
    return _files.emplace(file, std::move(bytes)).first->second;
}

KWCCBNodeData KWCCBCache::readCcbNode(const std::string& file, engine::Ref* owner, const engine::Size& parentSize)
{
    if (file.empty()) {
        return {};
    }
    const engine::Data& bytes = bytesOf(file);
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* node = reader->readNodeGraphFromData(bytes, owner, parentSize);
    // The manager is asked for before the reader is released, since the reader may not exist
    // afterwards.
    KWCCBNodeData result(node, node ? reader->getAnimationManager() : nullptr);
    reader->release();
    return result;
}

KWCCBNodeData KWCCBCache::readCcbNode(const std::string& file)
{
    return readCcbNode(file, nullptr, engine::Director::getInstance()->getWinSize());
}

void KWCCBCache::removeCache(const std::string& file)
{
    _files.erase(file);
}

void KWCCBCache::removeAllCache()
{
    _files.clear();
}
