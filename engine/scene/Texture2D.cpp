/*
 * Sets a texture's pixel size and format and converts that size to points; no pixel data is read.
 * An image passes only its dimensions on, through the same range check as an explicit size, and a
 * refused size leaves the texture's fields as they were.
 */
#include "engine/scene/Texture2D.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/Image.h"

namespace engine {

bool Texture2D::initWithImage(const Image* image, PixelFormat format)
{
    if (image == nullptr || image->getWidth() <= 0 || image->getHeight() <= 0) {
        Log::error("Texture2D", "image without a size");
        return false;
    }
    return initWithSize(image->getWidth(), image->getHeight(), format);
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > Image::kMaxSide || pixelsHigh > Image::kMaxSide) {
        Log::writef(LogLevel::Error, "Texture2D", "size %dx%d out of range", pixelsWide, pixelsHigh);
        return false;
    }
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixelFormat = format == PixelFormat::AUTO ? PixelFormat::RGBA8888 : format;
    return true;
}

Size Texture2D::getContentSizeInPixels() const
{
    return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
}

// The scale factor is read on each call: 200x100 pixels at factor 2 give 100x50 points.
Size Texture2D::getContentSize() const
{
    return getContentSizeInPixels() / Director::getInstance()->getContentScaleFactor();
}

} // namespace engine
