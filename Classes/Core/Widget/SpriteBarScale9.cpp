/*
 * Draws a gauge from one picture used as a nine-slice three times: as the frame and as the stencil
 * of two clipped colour layers. Setup has a fixed order, picture, then frame and fill, then the
 * damage bar, because each step reads what the one before stored. A new value goes through
 * updateCurrentValue to updateBarNode, which sets the fill stencil's width and starts the frames;
 * update then moves the damage stencil's width after it. The current widths are kept in the
 * stencils themselves, and the full width in the max preferred size.
 */
#include "Core/Widget/SpriteBarScale9.h"

#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr const char* kTag = "SpriteBarScale9";
// Both sides together, so the fill starts 3 in from the left and 2 up from the bottom.
const engine::Size kDefaultInset(6.0f, 4.0f);

// Clamped before the cast, since a value outside 0 to 255 would wrap in eight bits: 300 gives 255,
// and 127.5 rounds to 128.
std::uint8_t toOpacity(float opacity)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 255.0f)));
}

// Goes through the content size, while updateAnimationBar reads a stencil's width back through its
// preferred size, so the two must agree for a stencil.
void setWidth(engine::Node* node, float width)
{
    node->setContentSize(engine::Size(width, node->getContentSize().height));
}

// Puts the node in the slot and on the bar, taking the slot's previous node off the bar.
void replaceChild(engine::Node* parent, engine::RefPtr<engine::ClippingNode>& slot, engine::ClippingNode* node)
{
    // The old node leaves the bar while the slot still refers to it; once the slot is overwritten,
    // nothing here could find it to remove it.
    if (slot) {
        slot->removeFromParent();
    }
    slot = node;
    parent->addChild(node);
}

} // namespace

SpriteBarScale9* SpriteBarScale9::createWithScale9Sprite(engine::Sprite* sprite, const engine::Rect& capInsets,
                                                         const engine::Rect& frameRect, const engine::Size& insetSize)
{
    return engine::finishCreate(new (std::nothrow) SpriteBarScale9(), [&](SpriteBarScale9* bar) {
        return bar->initWithScale9Sprite(sprite, capInsets, frameRect, insetSize);
    });
}

bool SpriteBarScale9::initWithScale9Sprite(engine::Sprite* sprite, const engine::Rect& capInsets,
                                           const engine::Rect& frameRect, const engine::Size& insetSize)
{
    if (!BarLayer::init()) {
        return false;
    }
    // Set before the setup because createBarNode reads both. A direct call of setupForScale9Sprite
    // skips these lines and so keeps a colour given through setBarColor.
    _barColor = engine::Color3B::BLUE;
    _barOpacity = 200.0f;
    return setupForScale9Sprite(sprite, capInsets, frameRect, insetSize);
}

bool SpriteBarScale9::setupForScale9Sprite(engine::Sprite* sprite, const engine::Rect& capInsets,
                                           const engine::Rect& frameRect, const engine::Size& insetSize)
{
    // Checked before anything is changed, so a refused sprite leaves an existing bar as it was.
    if (sprite == nullptr || sprite->getTexture() == nullptr) {
        engine::Log::error(kTag, "a nine-slice bar needs a sprite with a picture");
        return false;
    }
    setPosition(frameRect.origin);
    setContentSize(frameRect.size);
    _capInsets = capInsets;
    // Must come before the frame and the stencils, which are all cut from _barSpriteFrame.
    setBarSprite(sprite);
    // Only a size of zero in both directions is replaced; (0, 4) is used as given.
    const engine::Size inset = insetSize == engine::Size::ZERO ? kDefaultInset : insetSize;

    removeChildByTag(TAG_FRAME);
    engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrame(_barSpriteFrame.get(), _capInsets);
    engine::ClippingNode* bar = createBarNode(engine::Rect(engine::Vec2::ZERO, getContentSize()), inset);
    if (frame == nullptr || bar == nullptr) {
        return false;
    }
    frame->setAnchorPoint(engine::Vec2::ZERO);
    frame->setPosition(engine::Vec2::ZERO);
    frame->setPreferredSize(getContentSize());
    addChild(frame, 0, TAG_FRAME);
    // The fill has to be in its slot before createAnimationBarNode, which copies from _barNode.
    replaceChild(this, _barNode, bar);
    engine::ClippingNode* damage = createAnimationBarNode();
    if (damage == nullptr) {
        return false;
    }
    replaceChild(this, _animationBarNode, damage);
    // Without this the damage bar, added later, would be drawn over the fill.
    reorderChild(bar, damage->getLocalZOrder() + 1);
    return true;
}

// For a 100 x 20 rectangle at (0, 0) and an inset of (6, 4), the stencil stands at (3, 2) and
// measures 94 x 16.
engine::ClippingNode* SpriteBarScale9::createBarNode(const engine::Rect& rect, const engine::Size& insetSize)
{
    engine::Scale9Sprite* stencil = engine::Scale9Sprite::createWithSpriteFrame(_barSpriteFrame.get(), _capInsets);
    if (stencil == nullptr) {
        return nullptr;
    }
    const float x = rect.origin.x;
    const float y = rect.origin.y;
    stencil->setAnchorPoint(engine::Vec2::ZERO);
    stencil->setPosition(x + insetSize.width / 2.0f, y + insetSize.height / 2.0f);
    stencil->setPreferredSize(engine::Size(rect.size.width - insetSize.width, rect.size.height - insetSize.height));
    // updateBarNode multiplies this width by the rate, so an override of this method has to set it
    // too.
    setMaxPreferredSize(stencil->getPreferredSize());

    engine::ClippingNode* node = engine::ClippingNode::create(stencil);
    node->setAnchorPoint(engine::Vec2::ZERO);
    node->setPosition(rect.origin);
    node->setContentSize(rect.size);
    node->setInverted(false);
    node->setAlphaThreshold(0.01f);

    const engine::Color4B fill(_barColor.r, _barColor.g, _barColor.b, toOpacity(_barOpacity));
    // The colour covers the whole rectangle; a value change only narrows the stencil, and this
    // layer keeps its size.
    engine::LayerColor* layer = engine::LayerColor::create(fill, rect.size.width, rect.size.height);
    layer->setAnchorPoint(engine::Vec2::ZERO);
    layer->setPosition(rect.origin);
    node->addChild(layer, 0, TAG_BAR_COLOR);
    return node;
}

engine::ClippingNode* SpriteBarScale9::createAnimationBarNode()
{
    const engine::Scale9Sprite* barStencil = stencilOf(_barNode.get());
    const engine::Node* barLayer = barStencil ? _barNode->getChildByTag(TAG_BAR_COLOR) : nullptr;
    // Covers both cases, as barLayer is also null when the fill has no nine-slice stencil.
    if (barLayer == nullptr) {
        engine::Log::error(kTag, "the damage bar copies the fill, which is missing");
        return nullptr;
    }
    // A stencil of its own, because the damage bar's width differs from the fill's after a loss.
    engine::Scale9Sprite* stencil = engine::Scale9Sprite::createWithSpriteFrame(_barSpriteFrame.get(), _capInsets);
    if (stencil == nullptr) {
        return nullptr;
    }
    stencil->setAnchorPoint(barStencil->getAnchorPoint());
    stencil->setPosition(barStencil->getPosition());
    // Empty until the first value change opens it to the fill's width.
    stencil->setPreferredSize(engine::Size(0.0f, barStencil->getPreferredSize().height));

    engine::ClippingNode* node = engine::ClippingNode::create(stencil);
    node->setAnchorPoint(_barNode->getAnchorPoint());
    node->setPosition(_barNode->getPosition());
    node->setContentSize(_barNode->getContentSize());
    node->setInverted(_barNode->isInverted());
    node->setAlphaThreshold(_barNode->getAlphaThreshold());
    node->setVisible(false);

    engine::LayerColor* layer = engine::LayerColor::create();
    // Opacity is copied but colour is not; that comes from setAnimationBarColor.
    layer->setOpacity(barLayer->getOpacity());
    layer->setAnchorPoint(barLayer->getAnchorPoint());
    layer->setPosition(barLayer->getPosition());
    layer->setContentSize(barLayer->getContentSize());
    node->addChild(layer, 0, TAG_ANIMATION_COLOR);
    return node;
}

// Affects only nine-slices made afterwards; those already on the bar are not rebuilt. A null
// sprite keeps the former picture.
void SpriteBarScale9::setBarSprite(engine::Sprite* sprite)
{
    if (sprite == nullptr) {
        return;
    }
    const engine::Rect& rect = sprite->getTextureRect();
    _barSpriteFrame = engine::SpriteFrame::createWithTexture(sprite->getTexture(), rect, sprite->isTextureRectRotated(),
                                                             engine::Vec2::ZERO, rect.size);
}

void SpriteBarScale9::updateCurrentValue(float value)
{
    BarLayer::updateCurrentValue(value);
    updateBarNode();
}

// With a full width of 94, a rate of 0.5 gives a stencil 47 wide.
void SpriteBarScale9::updateBarNode()
{
    engine::Scale9Sprite* stencil = stencilOf(_barNode.get());
    if (stencil == nullptr) {
        return;
    }
    const float width = getMaxPreferredSize().width * getPercentage()->getRate();
    // Stored before the test for empty, so a damage bar already running sees the fill's new width
    // of 0.
    setWidth(stencil, width);
    if (width <= 0.0f) {
        _barNode->setVisible(false);
        return;
    }
    _barNode->setVisible(true);
    if (_animationBarNode) {
        _animationBarNode->setVisible(true);
    }
    scheduleUpdate();
}

void SpriteBarScale9::update(float dt)
{
    BarLayer::update(dt);
    updateAnimationBar();
}

// With A the damage stencil's and B the fill stencil's width: A is raised to B, the gap A - B
// counts as none when it is 0.1 or less, and the damage bar closes by a fifth of the gap plus 1
// a frame. Once its width is 0 or less it hides and the frames stop.
void SpriteBarScale9::updateAnimationBar()
{
    engine::Scale9Sprite* damage = stencilOf(_animationBarNode.get());
    const engine::Scale9Sprite* fill = stencilOf(_barNode.get());
    if (damage == nullptr || fill == nullptr) {
        unscheduleUpdate();
        return;
    }
    float damageWidth = damage->getPreferredSize().width;
    // closeDamageGap may raise damageWidth itself, so the next line must use the variable and not
    // the stencil's old width.
    const float gap = closeDamageGap(damageWidth, fill->getPreferredSize().width);
    // From 94 over a fill of 47 the gap is 47, and the width becomes 94 - 9.4 - 1 = 83.6, then
    // 75.28 a frame later. With no gap it is set to 46, wholly behind the fill.
    const float width = damageWidth - gap * 0.2f - 1.0f;
    setWidth(damage, width);
    if (width <= 0.0f) {
        _animationBarNode->setVisible(false);
        unscheduleUpdate();
    }
}

void SpriteBarScale9::setBarColor(const engine::Color3B& color, float opacity)
{
    _barColor = color;
    _barOpacity = opacity;
    // The fields are written even when there is no fill yet; the next createBarNode picks them up.
    if (engine::Node* layer = _barNode ? _barNode->getChildByTag(TAG_BAR_COLOR) : nullptr) {
        layer->setColor(color);
        layer->setOpacity(toOpacity(opacity));
    }
}

// Nothing is remembered here: without a damage bar the call has no effect, and after
// setupForScale9Sprite builds a new one the colour must be given again.
void SpriteBarScale9::setAnimationBarColor(const engine::Color3B& color, float opacity)
{
    if (engine::Node* layer = _animationBarNode ? _animationBarNode->getChildByTag(TAG_ANIMATION_COLOR) : nullptr) {
        layer->setColor(color);
        layer->setOpacity(toOpacity(opacity));
    }
}

void SpriteBarScale9::setBarSize(const engine::Size& size)
{
    engine::Node* frame = getChildByTag(TAG_FRAME);
    engine::Node* fillLayer = _barNode ? _barNode->getChildByTag(TAG_BAR_COLOR) : nullptr;
    engine::Node* fillStencil = stencilOf(_barNode.get());
    engine::Node* damageLayer = _animationBarNode ? _animationBarNode->getChildByTag(TAG_ANIMATION_COLOR) : nullptr;
    engine::Node* damageStencil = stencilOf(_animationBarNode.get());
    // The two clipping nodes need no entry, since a stencil can only be found through a node that
    // exists. All parts are checked first, so the widths change together or not at all.
    const engine::Node* parts[] = {frame, fillLayer, fillStencil, damageLayer, damageStencil};
    if (std::any_of(std::begin(parts), std::end(parts), [](const engine::Node* part) { return part == nullptr; })) {
        return;
    }
    // The casts give the list one element type, which the loop needs to deduce it.
    for (engine::Node* node : {frame, static_cast<engine::Node*>(_barNode.get()), fillLayer, fillStencil,
                               static_cast<engine::Node*>(_animationBarNode.get()), damageLayer, damageStencil}) {
        setWidth(node, size.width);
    }
}

// Null for a missing node and also for a stencil of another kind, which a derived class's
// createBarNode could supply; the callers treat both as a missing part.
engine::Scale9Sprite* SpriteBarScale9::stencilOf(const engine::ClippingNode* node)
{
    return node ? dynamic_cast<engine::Scale9Sprite*>(node->getStencil()) : nullptr;
}
