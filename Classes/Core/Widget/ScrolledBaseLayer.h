#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Texture2D.h"

#include <string>

// The base of the layers that show one picture scrolling sideways without end. It keeps the
// picture's texture, the speed, the scroll offset and the scroll clock; a scheduled step calls
// scroll(dt) every rendering interval (every frame for 0) until a positive duration has passed,
// the speed is 0 or stopScroll() is called. What a step shows is the subclass's.
//
// A speed is points per frame at 30 frames a second: a step moves speed x frame time x 30 points.
class ScrolledBaseLayer : public engine::Layer {
public:
    // Points a second per unit of speed.
    static constexpr float kScrollFactor = 30.0f;

    // Loads the picture through the texture cache and takes the speed. False for an empty path or a
    // picture that does not load (the cache logs which); the speed is taken either way.
    virtual bool setup(const std::string& imagePath, float speed);
    // Keeps the texture (null lets go of the one held).
    virtual void setTexture(engine::Texture2D* texture);
    virtual void setScrollSpeed(float speed);
    // (0, 0, content width, content height).
    virtual engine::Rect getRenderRect() const;
    // Scrolls without end.
    virtual void startScroll();
    // Scrolls for the duration in seconds (0: without end), restarting the scroll clock.
    virtual void startScroll(float duration);
    virtual void stopScroll();
    virtual void resetScrollOffset();
    virtual void setSpriteBlendFunc(const engine::BlendFunc& blendFunc);
    // One scroll step. True when the layer should move on; false once the duration has passed or
    // the speed is 0, which stops the scroll.
    virtual bool scroll(float dt);
    // Moves the offset by one step's distance.
    virtual void updateScrollOffset(float dt);
    // speed x dt x 30.
    virtual float getScrollValue(float speed, float dt) const;
    virtual engine::Texture2D* getTexture() const { return _texture.get(); }
    virtual float getScrollSpeed() const { return _scrollSpeed; }
    virtual const engine::Vec2& getScrollOffset() const { return _scrollOffset; }
    virtual float getDuration() const { return _duration; }
    virtual float getElapsed() const { return _elapsed; }
    virtual float getRenderingInterval() const { return _renderingInterval; }
    // Seconds between scroll steps; it takes effect at the next startScroll.
    virtual void setRenderingInterval(float seconds);

    const engine::BlendFunc& getSpriteBlendFunc() const { return _blendFunc; }
    // Whether the scroll step is scheduled.
    bool isScrolling() const;

protected:
    ScrolledBaseLayer() = default;

    engine::BlendFunc _blendFunc = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    engine::RefPtr<engine::Texture2D> _texture;
    float _scrollSpeed = 0.0f;
    engine::Vec2 _scrollOffset;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    float _renderingInterval = 0.0f;

private:
    // The scheduled step: scroll(dt), whose answer only matters to the subclasses' own scroll.
    void scrollStep(float dt);
};
