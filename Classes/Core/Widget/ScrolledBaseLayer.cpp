/*
 * Keeps the state and the clock of a sideways scroll, and leaves the drawing to subclasses.
 * startScroll schedules scrollStep, which calls the virtual scroll; a subclass's override asks
 * this one first and moves only on true. Stopping clears the duration and the clock but leaves the
 * scroll offset alone, so a later start goes on from the same place unless resetScrollOffset is
 * called.
 */
#include "Core/Widget/ScrolledBaseLayer.h"

#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "ScrolledBaseLayer";

} // namespace

bool ScrolledBaseLayer::setup(const std::string& imagePath, float speed)
{
    if (imagePath.empty()) {
        engine::Log::warning(kTag, "setup: no picture");
        return false;
    }
    // Both this setter and setTexture below are virtual, so a subclass's versions run during this
    // setup.
    setScrollSpeed(speed);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imagePath);
    if (texture == nullptr) {
        return false;
    }
    setTexture(texture);
    return true;
}

void ScrolledBaseLayer::setTexture(engine::Texture2D* texture)
{
    _texture = texture;
}

void ScrolledBaseLayer::setScrollSpeed(float speed)
{
    _scrollSpeed = speed;
}

engine::Rect ScrolledBaseLayer::getRenderRect() const
{
    const engine::Size& size = getContentSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height);
}

void ScrolledBaseLayer::startScroll()
{
    startScroll(0.0f);
}

void ScrolledBaseLayer::startScroll(float duration)
{
    _duration = duration;
    _elapsed = 0.0f;
    unschedule(ENGINE_SCHEDULE_SELECTOR(ScrolledBaseLayer::scrollStep));
    // A negative interval counts as 0, a step every frame.
    schedule(ENGINE_SCHEDULE_SELECTOR(ScrolledBaseLayer::scrollStep), std::max(0.0f, _renderingInterval));
}

void ScrolledBaseLayer::stopScroll()
{
    _duration = 0.0f;
    _elapsed = 0.0f;
    unschedule(ENGINE_SCHEDULE_SELECTOR(ScrolledBaseLayer::scrollStep));
}

bool ScrolledBaseLayer::isScrolling() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(ScrolledBaseLayer::scrollStep));
}

void ScrolledBaseLayer::resetScrollOffset()
{
    _scrollOffset = engine::Vec2::ZERO;
}

void ScrolledBaseLayer::setSpriteBlendFunc(const engine::BlendFunc& blendFunc)
{
    _blendFunc = blendFunc;
}

bool ScrolledBaseLayer::scroll(float dt)
{
    // The clock runs only for a positive duration, so an endless scroll keeps its elapsed time at
    // 0. The step that reaches the duration answers false and moves nothing.
    if (_duration > 0.0f) {
        _elapsed += dt;
        // Summed frame steps meet the duration within the engine's tolerance, so 120 steps of
        // 1/60 s end a 2-second scroll on the 120th step and not one frame later.
        if (engine::TimeTolerance::reached(_elapsed, _duration)) {
            stopScroll();
            return false;
        }
    }
    if (_scrollSpeed == 0.0f) {
        stopScroll();
        return false;
    }
    return true;
}

void ScrolledBaseLayer::updateScrollOffset(float dt)
{
    _scrollOffset.x += getScrollValue(_scrollSpeed, dt);
}

float ScrolledBaseLayer::getScrollValue(float speed, float dt) const
{
    // A speed of 2 over a frame of 1/60 s moves 2 x 30 / 60 = 1 point.
    return speed * dt * kScrollFactor;
}

void ScrolledBaseLayer::setRenderingInterval(float seconds)
{
    _renderingInterval = seconds;
}

void ScrolledBaseLayer::scrollStep(float dt)
{
    scroll(dt);
}
