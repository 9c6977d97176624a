/*
 * Draws a thin pointer whose height and place mirror how far a scroll view has scrolled, and fades
 * it out once updates stop. The size kept by setupPointer is the basis of each update:
 * updateScrolled derives a preferred size from it, places the pointer by that size and refills the
 * fade counter. The scheduled fadeStep then lowers the counter and writes the opacity, so a refill
 * becomes visible with the next step. setup belongs before the first update, because until then
 * the kept size is zero and the pointer falls back to the picture's own size.
 */
#include "Core/Widget/ScrollNavigator.h"

#include "engine/platform/Log.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr const char* kTag = "ScrollNavigator";
constexpr int kOpaque = 255;

} // namespace

ScrollNavigator* ScrollNavigator::create(float length)
{
    return engine::finishCreate(new (std::nothrow) ScrollNavigator(),
                                [length](ScrollNavigator* navigator) { return navigator->init(length); });
}

ScrollNavigator* ScrollNavigator::createForContent(float length, const engine::Vec2& scale, float contentLength)
{
    ScrollNavigator* navigator = create(length);
    if (navigator == nullptr) {
        return nullptr;
    }
    navigator->setup(scale, contentLength);
    navigator->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    navigator->ignoreAnchorPointForPosition(false);
    return navigator;
}

bool ScrollNavigator::init(float length)
{
    if (!engine::Node::init()) {
        return false;
    }
    // The length must be in the content size before setup runs, since setup reads the bar's height
    // from there.
    setContentSize(engine::Size(kWidth, length));
    initPointer(this);
    return true;
}

void ScrollNavigator::onEnter()
{
    engine::Node::onEnter();
    schedule(ENGINE_SCHEDULE_SELECTOR(ScrollNavigator::fadeStep));
}

void ScrollNavigator::onExit()
{
    engine::Node::onExit();
    unschedule(ENGINE_SCHEDULE_SELECTOR(ScrollNavigator::fadeStep));
}

void ScrollNavigator::initPointer(engine::Node* parent)
{
    // The old pointer goes first, so a failure further down leaves none at all and the other
    // methods return early.
    if (_pointer) {
        _pointer->removeFromParent();
        _pointer.reset();
    }
    if (parent == nullptr) {
        engine::Log::warning(kTag, "initPointer: no parent");
        return;
    }
    engine::Scale9Sprite* pointer = engine::Scale9Sprite::create(kPointerImage);
    if (pointer == nullptr) {
        engine::Log::warning(kTag, "initPointer: the pointer picture does not load; the navigator shows nothing");
        return;
    }
    pointer->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    pointer->ignoreAnchorPointForPosition(false);
    pointer->setOpacity(0);
    parent->addChild(pointer);
    _pointer = pointer;
}

void ScrollNavigator::setup(const engine::Vec2& scale, float contentLength)
{
    setupPointer(getPointerSize(_pointer.get(), getContentSize().height, contentLength), scale);
}

void ScrollNavigator::setup(float scaleX, float scaleY, float contentLength)
{
    setup(engine::Vec2(scaleX, scaleY), contentLength);
}

void ScrollNavigator::setupPointer(const engine::Size& size, const engine::Vec2& scale)
{
    if (!_pointer) {
        return;
    }
    _pointer->setPreferredSize(size);
    // The factors act on the present scales, so two calls with 0.5 leave a quarter of the first
    // scale.
    _pointer->setScaleX(_pointer->getScaleX() * scale.x);
    _pointer->setScaleY(_pointer->getScaleY() * scale.y);
    _pointerSize = _pointer->getPreferredSize();
}

engine::Size ScrollNavigator::getPointerSize(const engine::Scale9Sprite* pointer, float length,
                                             float contentLength) const
{
    if (pointer == nullptr) {
        return engine::Size::ZERO;
    }
    if (length == 0.0f || contentLength == 0.0f) {
        return pointer->getPreferredSize();
    }
    const engine::Size image = pointer->getOriginalSize();
    if (length / contentLength >= 1.0f) {
        return engine::Size(image.width, length);
    }
    // A bar of 200 over content of 800 gives 200 x 200 / 800 = 50, unless the picture is higher
    // than that.
    return engine::Size(image.width, std::max(length * length / contentLength, image.height));
}

void ScrollNavigator::updateScrolled(float ratio)
{
    // A NaN would pass through the clamp in setPointerPosition and end up in the pointer's y.
    if (std::isnan(ratio)) {
        engine::Log::warning(kTag, "updateScrolled: the ratio is not a number");
        return;
    }
    // The size comes first because setPointerPosition reads the preferred size set here. Starting
    // from the kept size stops repeated updates past an end from shrinking the pointer further
    // each time.
    updatePointerSize(_pointer.get(), _pointerSize, ratio);
    setPointerPosition(ratio);
    _fadeCounter = kFadeCounterFull;
}

void ScrollNavigator::updatePointerSize(engine::Scale9Sprite* pointer, const engine::Size& size, float ratio)
{
    if (pointer == nullptr) {
        return;
    }
    float height = size.height;
    // Ratios of 1.25 and -0.25 both leave 0.75 of the height. Above 2 or below -1 the product is
    // negative and the picture's height takes over.
    if (ratio > 1.0f) {
        height *= 1.0f - (ratio - 1.0f);
    } else if (ratio < 0.0f) {
        height *= ratio + 1.0f;
    }
    const engine::Size image = pointer->getOriginalSize();
    pointer->setPreferredSize(engine::Size(std::max(size.width, image.width), std::max(height, image.height)));
}

void ScrollNavigator::setPointerPosition(float ratio)
{
    if (!_pointer) {
        return;
    }
    const float length = getContentSize().height;
    float travel = length - _pointer->getPreferredSize().height;
    // A pointer that fills the bar still gets one point of travel: with a length of 200 its centre
    // moves from 99.5 to 100.5. With a pointer of 40 it moves from 20 to 180.
    if (travel <= 0.0f) {
        travel = 1.0f;
    }
    _pointer->setPositionY((length - travel) / 2.0f + travel * std::clamp(ratio, 0.0f, 1.0f));
}

void ScrollNavigator::fadeStep(float dt)
{
    (void)dt;
    // From 500 the first 24 steps stay at full opacity (the 24th leaves 260), the 25th writes 250
    // and the 50th reaches 0.
    _fadeCounter = std::max(0, _fadeCounter - kFadeStep);
    if (_pointer) {
        _pointer->setOpacity(static_cast<std::uint8_t>(std::min(_fadeCounter, kOpaque)));
    }
}

void ScrollNavigator::updateScrolled(const engine::ScrollView* view)
{
    if (view == nullptr) {
        return;
    }
    updateScrolled(offsetRatio(view->getContentOffset(), view->minContainerOffset(), view->maxContainerOffset()).y);
}

engine::Vec2 ScrollNavigator::offsetRatio(const engine::Vec2& offset, const engine::Vec2& min, const engine::Vec2& max)
{
    const auto share = [](float along, float low, float high) {
        // With offsets from -300 to 0 the range is -300, so an offset of -150 gives 0.5 and the
        // two signs cancel.
        const float range = low + high;
        return along == 0.0f || range == 0.0f ? 0.0f : along / range;
    };
    return engine::Vec2(share(offset.x, min.x, max.x), share(offset.y, min.y, max.y));
}
