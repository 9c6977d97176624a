/*
 * Works out which part of a sprite shows at a given percentage, as data only: nothing is drawn
 * here. Creation runs through initWithSprite, which refuses a null sprite before it sets up the
 * node. The setters clamp what they store, so getBarRect can rely on values in range and compute
 * the rectangle afresh on each call from the percentage, midpoint, change rate and content size.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/platform/Log.h"
#include "engine/scene/DumpText.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {

// The shown interval [min, max] of one axis in 0..1: the unchanging part (1 - rate) plus the
// percentage's share of the changing part, centred on the midpoint and pushed back inside 0..1.
void barInterval(float midpoint, float rate, float alpha, float& min, float& max)
{
    // With midpoint 0, rate 1 and alpha 0.25, half is 0.125, so -0.125..0.125 is shifted to
    // 0..0.25 and the bar fills from the low edge. Rate 0 gives half 0.5 whatever alpha is, which
    // ends as the whole axis.
    const float half = ((1.0f - rate) + alpha * rate) * 0.5f;
    min = midpoint - half;
    max = midpoint + half;
    if (min < 0.0f) {
        max -= min;
        min = 0.0f;
    }
    if (max > 1.0f) {
        min -= max - 1.0f;
        max = 1.0f;
    }
    // The interval is at most 1 wide, so only rounding can bring min below 0 here.
    min = std::max(min, 0.0f);
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = new (std::nothrow) ProgressTimer();
    if (timer == nullptr) {
        return nullptr;
    }
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (sprite == nullptr) {
        Log::error("ProgressTimer", "a progress timer needs a sprite");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    if (sprite == nullptr) {
        Log::error("ProgressTimer", "setSprite without a sprite");
        return;
    }
    // The size is read once, at this point; nothing in this class follows a later resize of the
    // sprite.
    _sprite = sprite;
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage)
{
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    _midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    _barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

Rect ProgressTimer::getBarRect() const
{
    const Size& size = getContentSize();
    if (_type == Type::RADIAL) {
        return Rect(Vec2::ZERO, size);
    }
    const float alpha = _percentage / 100.0f;
    float minX = 0.0f;
    float maxX = 1.0f;
    float minY = 0.0f;
    float maxY = 1.0f;
    barInterval(_midpoint.x, _barChangeRate.x, alpha, minX, maxX);
    barInterval(_midpoint.y, _barChangeRate.y, alpha, minY, maxY);
    return Rect(minX * size.width, minY * size.height, (maxX - minX) * size.width, (maxY - minY) * size.height);
}

std::string ProgressTimer::getDumpExtra() const
{
    return std::string(" type=") + (_type == Type::RADIAL ? "radial" : "bar") +
           " percentage=" + DumpText::number(_percentage);
}

} // namespace engine
