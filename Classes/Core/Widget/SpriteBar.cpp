#include "Core/Widget/SpriteBar.h"

#include "engine/platform/Log.h"

#include <new>

namespace {

constexpr const char* kTag = "SpriteBar";
const engine::Color3B kDamageGrey(128, 128, 128);
const engine::Color4B kBackingWhite(255, 255, 255, 128);

// A sprite of the template's picture; null (with the sprite's log line) without a texture.
engine::Sprite* spriteOfTemplate(const engine::Sprite* pattern)
{
    return engine::Sprite::createWithTexture(pattern->getTexture(), pattern->getTextureRect(),
                                             pattern->isTextureRectRotated());
}

// Puts the node in the slot and on the bar, taking the slot's previous node off the bar.
template <typename T> void replaceChild(engine::Node* parent, engine::RefPtr<T>& slot, T* node, int z, int tag)
{
    if (slot) {
        slot->removeFromParent();
    }
    slot = node;
    parent->addChild(node, z, tag);
}

// Shows the template's picture in the sprite; the sprite keeps its place and scale (its tag and z
// order are not touched by initialising). False, with the sprite as it was, without a texture.
bool showTemplate(engine::Sprite* sprite, const engine::Sprite* pattern)
{
    const engine::Vec2 anchor = sprite->getAnchorPoint();
    const engine::Vec2 position = sprite->getPosition();
    const float scaleX = sprite->getScaleX();
    const float scaleY = sprite->getScaleY();
    if (!sprite->initWithTexture(pattern->getTexture(), pattern->getTextureRect(), pattern->isTextureRectRotated())) {
        return false;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return true;
}

} // namespace

SpriteBar* SpriteBar::createWithSprite(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation,
                                       const engine::Rect& barRect, const engine::Size& adjustSize)
{
    return engine::finishCreate(new (std::nothrow) SpriteBar(), [&](SpriteBar* bar) {
        return bar->initWithSprite(frame, value, animation, barRect, adjustSize);
    });
}

SpriteBar* SpriteBar::createWithSprite(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation,
                                       const engine::Size& adjustSize)
{
    const engine::Rect barRect = frame ? engine::Rect(engine::Vec2::ZERO, frame->getContentSize()) : engine::Rect::ZERO;
    return createWithSprite(frame, value, animation, barRect, adjustSize);
}

bool SpriteBar::initWithSprite(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation,
                               const engine::Rect& barRect, const engine::Size& adjustSize)
{
    if (!BarLayer::init()) {
        return false;
    }
    if (frame == nullptr || value == nullptr) {
        engine::Log::error(kTag, "a sprite bar needs a frame and a value sprite");
        return false;
    }
    _barRect = barRect;
    _adjustSize = adjustSize;
    setContentSize(frame->getContentSize());
    return initSubLayers(frame, value, animation);
}

bool SpriteBar::initSubLayers(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation)
{
    engine::LayerColor* background = engine::LayerColor::create(kBackingWhite);
    engine::Sprite* bar = spriteOfTemplate(frame);
    if (background == nullptr || bar == nullptr) {
        return false;
    }
    replaceChild(this, _bgColorLayer, background, 0, TAG_BACKGROUND);
    bar->setAnchorPoint(engine::Vec2::ZERO);
    bar->setPosition(engine::Vec2::ZERO);
    replaceChild(this, _barSprite, bar, Z_BAR, engine::Node::INVALID_TAG);
    if (!initSprites(value, animation)) {
        return false;
    }
    // The backing lies exactly under a full value picture.
    background->setAnchorPoint(_valueSprite->getAnchorPoint());
    background->ignoreAnchorPointForPosition(_valueSprite->isIgnoreAnchorPointForPosition());
    background->setPosition(_valueSprite->getPosition());
    fitBackgroundToValue();
    updateBarNode();
    return true;
}

bool SpriteBar::initSprites(engine::Sprite* value, engine::Sprite* animation)
{
    if (value == nullptr) {
        engine::Log::error(kTag, "initSprites needs a value sprite");
        return false;
    }
    engine::Sprite* valueSprite = spriteOfTemplate(value);
    engine::Sprite* damageSprite = valueSprite ? spriteOfTemplate(animation ? animation : value) : nullptr;
    if (damageSprite == nullptr) {
        return false;
    }
    const engine::Rect& rect = _barRect;
    const engine::Size& adjust = _adjustSize;
    setMaxPreferredSize(engine::Size(rect.size.width + 2.0f * adjust.width, rect.size.height + 2.0f * adjust.height));

    const float height = value->getContentSize().height;
    valueSprite->setAnchorPoint(engine::Vec2::ZERO);
    valueSprite->setScale(value->getScaleX(), value->getScaleY());
    valueSprite->setPosition(rect.origin.x - adjust.width,
                             rect.origin.y + (rect.size.height - height - adjust.height) / 2.0f);
    replaceChild(this, _valueSprite, valueSprite, Z_VALUE, engine::Node::INVALID_TAG);

    if (animation == nullptr) {
        damageSprite->setColor(kDamageGrey);
    }
    damageSprite->setAnchorPoint(valueSprite->getAnchorPoint());
    damageSprite->setPosition(valueSprite->getPosition());
    replaceChild(this, _animationSprite, damageSprite, Z_ANIMATION, engine::Node::INVALID_TAG);
    return true;
}

void SpriteBar::updateCurrentValue(float value)
{
    BarLayer::updateCurrentValue(value);
    updateBarNode();
}

void SpriteBar::updateBarNode()
{
    if (!_valueSprite) {
        return;
    }
    const float rate = getPercentage()->getRate();
    const float pictureWidth = _valueSprite->getContentSize().width;
    // A picture of no width cannot be stretched to anything.
    const float fullScale = pictureWidth > 0.0f ? getMaxPreferredSize().width / pictureWidth : 0.0f;
    _valueSprite->setScaleX(fullScale * rate);
    _valueSprite->setVisible(rate > 0.0f);
    // Shown for a fall to nothing too: the damage bar then still shows what was lost, and closes.
    if (_animationSprite) {
        _animationSprite->setVisible(true);
    }
    scheduleUpdate();
}

void SpriteBar::update(float dt)
{
    BarLayer::update(dt);
    updateAnimationNode();
}

// With v the value sprite's and a the damage sprite's x scale: a is raised to v (after a gain the
// damage bar has nothing to show), the gap a - v counts as none when it is 0.1 or less, and the
// damage bar closes by 5 % of the gap plus 0.2 a frame. With no gap left it hides and the frames stop.
void SpriteBar::updateAnimationNode()
{
    if (!_valueSprite || !_animationSprite) {
        unscheduleUpdate();
        return;
    }
    float damageScale = _animationSprite->getScaleX();
    const float gap = closeDamageGap(damageScale, _valueSprite->getScaleX());
    _animationSprite->setScaleX(damageScale - 0.05f * gap - 0.2f);
    if (gap == 0.0f) {
        _animationSprite->setVisible(false);
        unscheduleUpdate();
    }
}

void SpriteBar::setValueSprite(engine::Sprite* value, engine::Sprite* animation)
{
    if (!_valueSprite || value == nullptr) {
        return;
    }
    if (!showTemplate(_valueSprite.get(), value)) {
        return;
    }
    if (_animationSprite && showTemplate(_animationSprite.get(), animation ? animation : value)) {
        _animationSprite->setColor(animation ? engine::Color3B::WHITE : kDamageGrey);
    }
    fitBackgroundToValue();
}

void SpriteBar::fitBackgroundToValue()
{
    if (!_bgColorLayer || !_valueSprite) {
        return;
    }
    _bgColorLayer->setContentSize(
        engine::Size(getMaxPreferredSize().width, _valueSprite->getBoundingBox().size.height));
}
