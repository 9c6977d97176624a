/*
 * Holds a value within a range and shows it as the thumb's place and the width of a cropped
 * progress picture. A touch becomes a share of the slider's width, then a value, and goes through
 * setValue, which clamps it, lays out the sprites and sends the event. The layout works from the
 * value, the range and the content size alone, so it can be run again whenever one of them
 * changes. A tracking flag ties the touch callbacks together: moves and lifts count only after a
 * claimed touch-down.
 */
#include "engine/ui/ControlSlider.h"

#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/DumpText.h"

#include <algorithm>
#include <new>

namespace engine {

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile)
{
    Sprite* track = Sprite::create(trackFile);
    Sprite* progress = Sprite::create(progressFile);
    Sprite* thumb = Sprite::create(thumbFile);
    if (track == nullptr || progress == nullptr || thumb == nullptr) {
        return nullptr;
    }
    return create(track, progress, thumb);
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb)
{
    auto* slider = new (std::nothrow) ControlSlider();
    if (slider == nullptr) {
        return nullptr;
    }
    if (!slider->initWithSprites(track, progress, thumb)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

ControlSlider::~ControlSlider() = default;

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb)
{
    for (Sprite* sprite : {track, progress, thumb}) {
        if (sprite == nullptr || sprite->getParent() != nullptr) {
            Log::error("ControlSlider", "a slider needs three sprites without a parent");
            return false;
        }
    }
    if (!Control::init()) {
        return false;
    }
    _track = track;
    _progress = progress;
    _thumb = thumb;
    // The uncropped rectangle is saved because needsLayout overwrites the sprite's own one;
    // cropping from the current one would shrink it further at each layout.
    _progressFullRect = progress->getTextureRect();
    setContentSize(track->getContentSize());

    const Size& size = getContentSize();
    track->setAnchorPoint(Vec2(0.5f, 0.5f));
    track->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
    progress->setAnchorPoint(Vec2(0.0f, 0.5f));
    progress->setPosition(Vec2(0.0f, size.height / 2.0f));
    thumb->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(track, 0);
    addChild(progress, 1);
    addChild(thumb, 2);
    _minimum = 0.0f;
    _maximum = 1.0f;
    _value = 0.0f;
    needsLayout();
    return true;
}

void ControlSlider::setValue(float value)
{
    _value = std::clamp(value, _minimum, _maximum);
    needsLayout();
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float minimum)
{
    _minimum = minimum;
    // With a range of 0 to 1 and a value of 0.5, a minimum of 3 gives the range 3 to 4 and the
    // value 3.
    if (_minimum >= _maximum) {
        _maximum = _minimum + 1.0f;
    }
    setValue(_value);
}

void ControlSlider::setMaximumValue(float maximum)
{
    _maximum = maximum;
    if (_maximum <= _minimum) {
        _minimum = _maximum - 1.0f;
    }
    setValue(_value);
}

float ControlSlider::valueForLocation(const Vec2& local) const
{
    const float width = getContentSize().width;
    // A slider without width yields the minimum instead of dividing by zero. At width 200 and
    // range 10 to 20, x = 50 is share 0.25 and value 12.5, while x = -8, on the thumb's overhang,
    // gives 10.
    const float share = width > 0.0f ? std::clamp(local.x / width, 0.0f, 1.0f) : 0.0f;
    return _minimum + share * (_maximum - _minimum);
}

void ControlSlider::needsLayout()
{
    // _thumb is the last of the three sprites to be assigned, so it stands for all of them here.
    if (_thumb == nullptr) {
        return;
    }
    const Size& size = getContentSize();
    const float share = _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0.0f;
    _thumb->setPosition(Vec2(size.width * share, size.height / 2.0f));
    Rect rect = _progressFullRect;
    rect.size.width = _progressFullRect.size.width * share;
    _progress->setTextureRect(rect, _progress->isTextureRectRotated(), rect.size);
}

bool ControlSlider::isTouchInside(const Touch* touch) const
{
    if (touch == nullptr || _thumb == nullptr) {
        return false;
    }
    // The thumb may stand out of the track at both ends and above and below it.
    const Vec2 local = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    const Size thumb = _thumb->getContentSize();
    // A track of 200 by 10 with a thumb of 30 by 40 gives x from -15 to 215 and y from -15 to 25.
    Rect area(-thumb.width / 2.0f, std::min(0.0f, (size.height - thumb.height) / 2.0f), size.width + thumb.width,
              std::max(size.height, thumb.height));
    return area.containsPoint(local);
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*)
{
    if (_tracking || !isEnabled() || !hasVisibleParents() || !isTouchInside(touch)) {
        return false;
    }
    _tracking = true;
    setHighlighted(true);
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*)
{
    if (!_tracking || !isEnabled()) {
        return;
    }
    // A slider squashed to nothing under the finger holds no point: the value stays.
    const Vec2 local = convertTouchToNodeSpace(touch);
    if (!local.isFinite()) {
        return;
    }
    setValue(valueForLocation(local));
}

void ControlSlider::onTouchEnded(Touch*, Event*)
{
    // Unlike a move, a lift does not ask whether the slider is enabled, so one disabled during a
    // drag still ends its tracking.
    if (!_tracking) {
        return;
    }
    _tracking = false;
    setHighlighted(false);
}

void ControlSlider::onTouchCancelled(Touch* touch, Event* event)
{
    // The value reached by the drag stays; nothing is put back.
    onTouchEnded(touch, event);
}

std::string ControlSlider::getDumpExtra() const
{
    return Control::getDumpExtra() + " value=" + DumpText::number(_value) +
           " range=" + DumpText::pair(_minimum, _maximum);
}

} // namespace engine
