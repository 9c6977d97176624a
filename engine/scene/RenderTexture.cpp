/*
 * Models an off-screen picture without storing drawn pixels: it keeps a sprite over a sized
 * texture, one clear colour and a drawing flag. The begin and end calls open and close the flag,
 * and a clearing begin also records the colour. An image is built on request from the texture's
 * size and that colour, and saving to a file goes through such an image; neither looks at the
 * drawing flag.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Image.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height)
{
    return create(width, height, Texture2D::PixelFormat::RGBA8888, 0);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format)
{
    return create(width, height, format, 0);
}

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     unsigned int depthStencilFormat)
{
    return finishCreate(new (std::nothrow) RenderTexture(), [&](RenderTexture* node) {
        return node->initWithWidthAndHeight(width, height, format, depthStencilFormat);
    });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           unsigned int depthStencilFormat)
{
    if (!Node::init()) {
        return false;
    }
    const float factor = Director::getInstance()->getContentScaleFactor();
    // Points become whole pixels by rounding to the nearest, halves away from zero: 33 points at a
    // factor of 1.5 is 49.5 and gives 50 pixels.
    const int pixelsWide = static_cast<int>(std::lround(static_cast<float>(width) * factor));
    const int pixelsHigh = static_cast<int>(std::lround(static_cast<float>(height) * factor));
    RefPtr<Texture2D> texture(new (std::nothrow) Texture2D());
    if (!texture) {
        return false;
    }
    // The RefPtr holds its own reference, so the one from new is given up here; the early returns
    // below then free the texture with no further step.
    texture->release();
    if (!texture->initWithSize(pixelsWide, pixelsHigh, format)) {
        Log::writef(LogLevel::Error, "RenderTexture", "cannot make a %dx%d render texture", width, height);
        return false;
    }
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    if (sprite == nullptr) {
        return false;
    }
    sprite->setFlippedY(true);
    _sprite = sprite;
    _depthStencilFormat = depthStencilFormat;
    return true;
}

Color4B RenderTexture::toColor4B(float r, float g, float b, float a)
{
    // Clamping comes before the cast so that out-of-range input cannot wrap: 1.5 gives 255, -0.2
    // gives 0, and 0.5 is 127.5, rounded to 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Color4B(channel(r), channel(g), channel(b), channel(a));
}

void RenderTexture::begin()
{
    if (_drawing) {
        Log::warning("RenderTexture", "begin while already drawing");
        return;
    }
    // The clear colour is left alone, so a plain begin keeps the picture of the last clear.
    _drawing = true;
    _renderer.beginFrame();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a, 0.0f, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue)
{
    beginWithClear(r, g, b, a, depthValue, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float, int)
{
    // begin has the same check but returns nothing, so without this one a refused call would still
    // overwrite the clear colour of the drawing in progress. The depth and stencil values are
    // accepted but not used.
    if (_drawing) {
        Log::warning("RenderTexture", "begin while already drawing");
        return;
    }
    begin();
    _clearColor = toColor4B(r, g, b, a);
}

void RenderTexture::end()
{
    if (!_drawing) {
        Log::warning("RenderTexture", "end without begin");
        return;
    }
    _drawing = false;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

Image* RenderTexture::newImage() const
{
    const Texture2D* texture = _sprite ? _sprite->getTexture() : nullptr;
    if (texture == nullptr) {
        Log::error("RenderTexture", "no texture to make an image of");
        return nullptr;
    }
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    // Four bytes a pixel. Widening before multiplying avoids int overflow, which 30000 x 30000 x 4
    // would cause.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = _clearColor.r;
        pixels[i + 1] = _clearColor.g;
        pixels[i + 2] = _clearColor.b;
        pixels[i + 3] = _clearColor.a;
    }
    auto* image = new (std::nothrow) Image();
    if (image == nullptr) {
        return nullptr;
    }
    if (!image->initWithRawData(std::move(pixels), width, height)) {
        image->release();
        return nullptr;
    }
    // The reference from new passes to the caller, with no autorelease; saveToFile relies on this.
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) const
{
    const std::string path =
        FileUtils::isAbsolutePath(fileName) ? fileName : FileUtils::getInstance()->getWritablePath() + fileName;
    RefPtr<Image> image(newImage());
    if (!image) {
        return false;
    }
    // Drops the reference newImage handed over; the RefPtr keeps the image alive until the return.
    image->release();
    return image->saveToFile(path, !isRGBA);
}

std::string RenderTexture::getDumpExtra() const
{
    const Texture2D* texture = _sprite ? _sprite->getTexture() : nullptr;
    if (texture == nullptr) {
        return {};
    }
    return " texture=(" + std::to_string(texture->getPixelsWide()) + "," + std::to_string(texture->getPixelsHigh()) +
           ")";
}

} // namespace engine
