#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Image;

// The one cache of loaded textures, keyed by the image's full path, so every sprite of a picture
// shares one texture. A texture stays until it is removed, or until removeUnusedTextures() finds
// that nothing but the cache holds it; the director's purgeCachedData() does the latter.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture and the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();

    // The texture of the image file (resolved through FileUtils), loaded on first use. nullptr,
    // with one log line, when the file is missing or its header is not a readable PNG or JPEG.
    Texture2D* addImage(const std::string& path);
    // A texture for an image that did not come from a file of its own (a particle file's embedded
    // picture), kept under the given key; the texture already under the key when there is one.
    // nullptr for an empty key or an image without a size.
    Texture2D* addImage(const Image* image, const std::string& key);

    // The cached texture of a key or of a name that resolves to it; nullptr when not loaded.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    std::string keyOf(const std::string& name) const;

    std::map<std::string, RefPtr<Texture2D>> _textures;
};

} // namespace engine
