/*
 * Hands out shared textures by key, loading an image file only when its key is not yet in the map.
 * Names go through keyOf() first; the file overload of addImage() then loads the image and passes
 * it with its full path to the other overload, which creates and stores the texture. The map's
 * reference keeps a texture alive, so a returned raw pointer has to be retained by whoever needs
 * it past a removal.
 */
#include "engine/scene/TextureCache.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Image.h"

#include <memory>
#include <vector>

namespace engine {
namespace {

std::unique_ptr<TextureCache>& instanceSlot()
{
    static std::unique_ptr<TextureCache> instance;
    return instance;
}

// The cache owns its reference; the caller's pointer lives as long as the cache keeps it.
template <typename T> RefPtr<T> adopt(T* object)
{
    RefPtr<T> owner(object);
    // Drops the reference the object was created with, leaving the RefPtr's as the only one;
    // removeUnusedTextures() relies on that count.
    object->release();
    return owner;
}

} // namespace

TextureCache* TextureCache::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new TextureCache());
    }
    // Registered once for the run (the director keeps its hooks across resets); the hook outlives
    // a destroyed cache, so it looks the instance up instead of keeping it.
    static const bool registered = [] {
        Director::getInstance()->addPurgeHook([] {
            if (instanceSlot()) {
                instanceSlot()->removeUnusedTextures();
            }
        });
        return true;
    }();
    (void)registered;
    return slot.get();
}

void TextureCache::destroyInstance()
{
    instanceSlot().reset();
}

// An exact key wins before any file lookup, so a texture stored under a key that names no file can
// still be found. The result is empty when nothing resolves.
std::string TextureCache::keyOf(const std::string& name) const
{
    if (_textures.count(name) != 0) {
        return name;
    }
    return FileUtils::getInstance()->fullPathForFilename(name);
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty()) {
        Log::error("TextureCache", "addImage with an empty path");
        return nullptr;
    }
    const std::string fullPath = keyOf(path);
    if (fullPath.empty()) {
        Log::writef(LogLevel::Warning, "TextureCache", "image not found: %s", path.c_str());
        return nullptr;
    }
    if (auto found = _textures.find(fullPath); found != _textures.end()) {
        return found->second.get();
    }
    Image image;
    if (!image.initWithImageFile(fullPath)) {
        return nullptr;
    }
    return addImage(&image, fullPath);
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key)
{
    if (key.empty() || image == nullptr) {
        Log::error("TextureCache", "addImage without an image or a key");
        return nullptr;
    }
    if (auto found = _textures.find(key); found != _textures.end()) {
        return found->second.get();
    }
    auto texture = adopt(new Texture2D());
    if (!texture->initWithImage(image)) {
        return nullptr;
    }
    texture->setPath(key);
    _textures.emplace(key, texture);
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    if (key.empty()) {
        return nullptr;
    }
    auto found = _textures.find(keyOf(key));
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (texture == nullptr) {
        return;
    }
    // Compared by pointer, since setPath() can make a texture's path differ from its key. The loop
    // ends right after the erase, which invalidates the iterator.
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.get() == texture) {
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    if (key.empty()) {
        return;
    }
    // An unresolved name gives an empty key, which addImage() never stores, so nothing is erased.
    _textures.erase(keyOf(key));
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the map's own reference; a texture retained elsewhere has at least 2 and
        // stays.
        if (it->second->getReferenceCount() == 1) {
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    // A texture removed here may still be held by sprites; those references keep it alive.
    _textures.clear();
}

} // namespace engine
