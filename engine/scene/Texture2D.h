#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Image;

// A texture of the headless engine: nothing is uploaded anywhere, so a texture is its pixel size,
// its pixel format and the key under which the texture cache holds it. Its content size, in points,
// is the pixel size divided by the director's content scale factor.
class Texture2D : public Ref {
public:
    enum class PixelFormat { AUTO, RGBA8888, RGB888, RGB565, RGBA4444, RGB5A1, A8, I8, AI88 };

    Texture2D() = default;

    // The size of the image; a file image's format is RGBA8888 when AUTO is asked. False for an
    // image without a size.
    bool initWithImage(const Image* image, PixelFormat format = PixelFormat::AUTO);
    // An empty texture of the given pixel size (render textures). False for sizes out of range.
    bool initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSizeInPixels() const;
    Size getContentSize() const;
    PixelFormat getPixelFormat() const { return _pixelFormat; }

    // Linear or nearest filtering, kept for the record: true (anti-aliased) from the start.
    void setAntiAliasTexParameters() { _antiAlias = true; }
    void setAliasTexParameters() { _antiAlias = false; }
    bool isAntiAlias() const { return _antiAlias; }

    // The texture cache's key (the image's full path), "" for a texture not made from a file.
    const std::string& getPath() const { return _path; }
    void setPath(std::string path) { _path = std::move(path); }

private:
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    PixelFormat _pixelFormat = PixelFormat::RGBA8888;
    bool _antiAlias = true;
    std::string _path;
};

} // namespace engine
