/*
 * Creates sprite frames and converts their values from points to pixels. The short factory forms
 * fill in no rotation, a zero offset and the rect's own size as the untrimmed size, and all forms,
 * clone included, meet in the long createWithTexture. The pixel getters read the director's scale
 * factor at each call, so their results follow a change of it while the stored points stay.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

float scaleFactor()
{
    return Director::getInstance()->getContentScaleFactor();
}

} // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    return createWithInit<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
{
    if (texture == nullptr) {
        Log::error("SpriteFrame", "a sprite frame needs a texture");
        return false;
    }
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const
{
    // The copy shares the texture object. It runs through the same null check in init, so a frame
    // whose texture was set to null cannot be cloned.
    return createWithTexture(_texture.get(), _rect, _rotated, _offset, _originalSize);
}

Rect SpriteFrame::getRectInPixels() const
{
    const float f = scaleFactor();
    // With a scale factor of 2, a rect at (10, 20) of size 30x40 gives (20, 40) and 60x80.
    return Rect(_rect.origin * f, _rect.size * f);
}

Vec2 SpriteFrame::getOffsetInPixels() const
{
    return _offset * scaleFactor();
}

Size SpriteFrame::getOriginalSizeInPixels() const
{
    return _originalSize * scaleFactor();
}

} // namespace engine
