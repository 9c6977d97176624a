/*
 * Turns an image file, a texture or a sprite frame into the sprite's texture, rect, content size
 * and offset position. The factories hand make a lambda with the matching init; the file and name
 * inits look their picture up in a cache and pass it to the texture or frame init. Those paths end
 * in the three-argument setTextureRect, which stores the rect and recomputes the offset position.
 * It reads _unflippedOffsetFromCenter, so callers with a new offset must store it first.
 */
#include "engine/scene/Sprite.h"

#include "engine/platform/Log.h"
#include "engine/scene/DumpText.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <new>
#include <utility>

namespace engine {

template <typename Init> Sprite* Sprite::make(Init&& init)
{
    return finishCreate(new (std::nothrow) Sprite(), std::forward<Init>(init));
}

Sprite* Sprite::create()
{
    return make([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    return make([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    return make([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return make([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return make([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

bool Sprite::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr || !initWithTexture(texture)) {
        return false;
    }
    // Stored after the init has succeeded, so a failed load leaves no name for the dump.
    _imageName = filename;
    return true;
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr || !initWithTexture(texture, rect, false)) {
        return false;
    }
    _imageName = filename;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (texture == nullptr) {
        Log::error("Sprite", "initWithTexture without a texture");
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (texture == nullptr) {
        Log::error("Sprite", "initWithTexture without a texture");
        return false;
    }
    if (!Sprite::init()) {
        return false;
    }
    _texture = texture;
    // A plain rect has no trimmed border: with a zero offset and the content size equal to the
    // rect size, the offset position comes out as (0, 0).
    _unflippedOffsetFromCenter = Vec2::ZERO;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        Log::error("Sprite", "initWithSpriteFrame without a frame");
        return false;
    }
    if (!Sprite::init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr || !initWithSpriteFrame(frame)) {
        return false;
    }
    // Has to follow initWithSpriteFrame, which goes through setSpriteFrame and clears the name
    // there.
    _imageName = name;
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    _texture = texture;
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return;
    }
    setTexture(texture);
    // An offset left from a trimmed frame would shift the whole image, so it is cleared before
    // setTextureRect uses it.
    _unflippedOffsetFromCenter = Vec2::ZERO;
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    _imageName = filename;
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    // The content size goes first because updateOffsetPosition centres the rect in it.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

// The kept rect sits centred in the untrimmed content, moved by the frame's offset; a flip mirrors
// that offset, as the picture itself is mirrored.
void Sprite::updateOffsetPosition()
{
    Vec2 relative = _unflippedOffsetFromCenter;
    if (_flippedX) {
        relative.x = -relative.x;
    }
    if (_flippedY) {
        relative.y = -relative.y;
    }
    const Size& content = getContentSize();
    // For content 100x80, a kept rect of 60x40 and an offset of (5, -3), the corner lies at (5 +
    // 20, -3 + 20) = (25, 17). Flipped in x the offset becomes -5 and the corner moves to (15,
    // 17).
    _offsetPosition = Vec2(relative.x + (content.width - _rect.size.width) / 2.0f,
                           relative.y + (content.height - _rect.size.height) / 2.0f);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        Log::error("Sprite", "setSpriteFrame without a frame");
        return;
    }
    // The old name no longer tells what is shown; the overload that takes a name stores the new
    // one after this call.
    _imageName.clear();
    _unflippedOffsetFromCenter = frame->getOffset();
    // Frames cut from one sheet share a texture, so stepping between them changes just the rect
    // and the offset.
    if (frame->getTexture() != _texture.get()) {
        setTexture(frame->getTexture());
    }
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& spriteFrameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (frame == nullptr) {
        return;
    }
    setSpriteFrame(frame);
    _imageName = spriteFrameName;
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    if (!_texture) {
        return nullptr;
    }
    // The offset is passed unflipped, so the sprite's flips do not go into the frame. The content
    // size serves as the untrimmed size, as setTextureRect made them equal; a content size set
    // since then goes into the frame instead.
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _unflippedOffsetFromCenter,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    return frame != nullptr && frame->getTexture() == _texture.get() && frame->getRect().equals(_rect);
}

void Sprite::setFlippedX(bool flippedX)
{
    _flippedX = flippedX;
    // The mirrored offset is worked out ahead, not when it is read, so a flip must refresh it.
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flippedY)
{
    _flippedY = flippedY;
    updateOffsetPosition();
}

SpriteBatchNode* Sprite::getBatchNode() const
{
    // Looks at the direct parent alone; a batch node further up the tree is not found.
    return dynamic_cast<SpriteBatchNode*>(getParent());
}

std::string Sprite::getDumpExtra() const
{
    return _imageName.empty() ? std::string() : " image=" + DumpText::quoted(_imageName);
}

} // namespace engine
