#pragma once

#include "Core/Widget/BarLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

// The sprite gauge behind the hit points in battle. A frame picture on top; the value picture
// stretched to the share reached; below it a grey "damage" picture that keeps the previous length
// after a loss and closes on the new one frame by frame; under all a half-transparent white backing.
//
// The sprites handed to createWithSprite are templates: the bar makes its own sprites of their
// textures and texture rectangles, so one template can serve many bars.
class SpriteBar : public BarLayer {
public:
    static constexpr int TAG_BACKGROUND = 10;
    static constexpr int Z_ANIMATION = 11;
    static constexpr int Z_VALUE = 12;
    static constexpr int Z_BAR = 13;

    // Null when a frame or value template is missing or has no texture. `barRect` is where the
    // value picture sits inside the frame; `adjustSize` how far it reaches beyond that rectangle on
    // each side. Without a damage template the value picture in grey serves.
    static SpriteBar* createWithSprite(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation,
                                       const engine::Rect& barRect, const engine::Size& adjustSize);
    // The bar rectangle is the whole frame.
    static SpriteBar* createWithSprite(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation,
                                       const engine::Size& adjustSize);

    // Use createWithSprite; public for the gauges that derive from this class.
    SpriteBar() = default;
    ~SpriteBar() override = default;

    // The base's value, then the value picture is redrawn and the damage bar set going.
    void updateCurrentValue(float value) override;
    virtual bool initWithSprite(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation,
                                const engine::Rect& barRect, const engine::Size& adjustSize);
    // False when a sprite cannot be made of a template.
    virtual bool initSubLayers(engine::Sprite* frame, engine::Sprite* value, engine::Sprite* animation);
    // Replaces the value and damage sprites by new ones of the templates; the full fill becomes
    // the bar rectangle grown by the adjust size. False when a sprite cannot be made.
    virtual bool initSprites(engine::Sprite* value, engine::Sprite* animation);
    // Stretches the value picture to the rate and starts the damage bar's frames.
    virtual void updateBarNode();
    // One frame of the damage bar (see the .cpp); stops the frames once it has closed.
    virtual void updateAnimationNode();
    virtual engine::Sprite* getBarSprite() const { return _barSprite.get(); }
    virtual engine::Sprite* getValueSprite() const { return _valueSprite.get(); }
    virtual engine::Sprite* getAnimationSprite() const { return _animationSprite.get(); }
    virtual engine::LayerColor* getBGColorLayer() const { return _bgColorLayer.get(); }
    virtual engine::Rect getBarRect() const { return _barRect; }
    virtual engine::Size getAdjustSize() const { return _adjustSize; }

    // Shows other pictures in the value and damage sprites, which keep their place, scale, tag and
    // z order. Nothing without a value template or before the bar has its sprites.
    void setValueSprite(engine::Sprite* value, engine::Sprite* animation);

    void update(float dt) override;

    std::string getDumpClassName() const override { return "SpriteBar"; }

private:
    void fitBackgroundToValue();

    engine::RefPtr<engine::Sprite> _barSprite;
    engine::RefPtr<engine::Sprite> _valueSprite;
    engine::RefPtr<engine::Sprite> _animationSprite;
    engine::RefPtr<engine::LayerColor> _bgColorLayer;
    engine::Rect _barRect;
    engine::Size _adjustSize;
};
