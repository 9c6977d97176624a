#pragma once

#include "Core/Widget/BarLayer.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

// A gauge made of one nine-slice picture: the picture is the frame, and, shrunk by an inset, the
// shape of the fill, a colour layer clipped to a nine-slice stencil whose width follows the rate.
// Behind it a second clipped layer, the damage bar, keeps the previous width after a loss and
// closes on the new one frame by frame.
class SpriteBarScale9 : public BarLayer {
public:
    static constexpr int TAG_BAR_COLOR = 200;
    static constexpr int TAG_ANIMATION_COLOR = 210;
    static constexpr int TAG_FRAME = 220;

    // The bar takes the frame rectangle's place and size; the fill lies `insetSize` inside the
    // frame (half of it on each side; a zero size means (6, 4)). Null without a sprite that has a
    // texture.
    static SpriteBarScale9* createWithScale9Sprite(engine::Sprite* sprite, const engine::Rect& capInsets,
                                                   const engine::Rect& frameRect, const engine::Size& insetSize);

    // Use createWithScale9Sprite; public for the gauges that derive from this class.
    SpriteBarScale9() = default;
    ~SpriteBarScale9() override = default;

    // The base's value, then the fill is redrawn and the damage bar set going.
    void updateCurrentValue(float value) override;
    virtual bool initWithScale9Sprite(engine::Sprite* sprite, const engine::Rect& capInsets,
                                      const engine::Rect& frameRect, const engine::Size& insetSize);
    // Builds (or builds again) the frame, the fill and the damage bar.
    bool setupForScale9Sprite(engine::Sprite* sprite, const engine::Rect& capInsets, const engine::Rect& frameRect,
                              const engine::Size& insetSize);
    // A fill clipped to the picture's shape over (x, y, W, H) less the inset; its stencil's size
    // becomes the full fill. Null without a picture.
    virtual engine::ClippingNode* createBarNode(const engine::Rect& rect, const engine::Size& insetSize);
    // A copy of the fill's shape and place with a colour layer of its own, hidden and empty.
    virtual engine::ClippingNode* createAnimationBarNode();
    // The picture frames are made of: the sprite's texture and texture rectangle.
    virtual void setBarSprite(engine::Sprite* sprite);
    // Sets the fill's width to the rate and starts the damage bar's frames.
    virtual void updateBarNode();
    // One frame of the damage bar (see the .cpp); stops the frames once it has closed.
    virtual void updateAnimationBar();
    virtual const engine::Rect& getScale9Insets() const { return _capInsets; }
    virtual engine::SpriteFrame* getBarSprite() const { return _barSpriteFrame.get(); }
    virtual engine::ClippingNode* getBarNode() const { return _barNode.get(); }
    virtual engine::ClippingNode* getAnimationBarNode() const { return _animationBarNode.get(); }
    virtual const engine::Color3B& getBarColor() const { return _barColor; }
    virtual float getBarOpacity() const { return _barOpacity; }

    // The fill's colour and opacity (0 to 255), kept for a rebuild.
    void setBarColor(const engine::Color3B& color, float opacity);
    void setAnimationBarColor(const engine::Color3B& color, float opacity);
    // New width for the frame, the fill and the damage bar, their layers and stencils (heights
    // stay). Nothing when one of them is missing.
    void setBarSize(const engine::Size& size) override;

    void update(float dt) override;

    std::string getDumpClassName() const override { return "SpriteBarScale9"; }

private:
    static engine::Scale9Sprite* stencilOf(const engine::ClippingNode* node);

    engine::Rect _capInsets;
    engine::RefPtr<engine::SpriteFrame> _barSpriteFrame;
    engine::RefPtr<engine::ClippingNode> _barNode;
    engine::RefPtr<engine::ClippingNode> _animationBarNode;
    engine::Color3B _barColor = engine::Color3B::BLUE;
    float _barOpacity = 200.0f;
};
