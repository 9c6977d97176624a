/*
 * Shows an on/off state as a strip of two pictures that slides behind a mask, with a thumb over
 * the seam. One number, the slider position, is the x of both thumb and seam, and needsLayout
 * derives the other places from it. A drag sets that number directly; lifting the finger picks a
 * state, and setOn lets a scheduled step slide the thumb the rest of the way. Slides share one
 * schedule key, and a new one replaces the one still running.
 */
#include "engine/ui/ControlSwitch.h"

#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/DumpText.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

constexpr std::uint8_t kDisabledOpacity = 128;

// Null counts as free because the two labels are optional; the four sprites are checked for null
// separately.
bool isFree(const Node* node)
{
    return node == nullptr || node->getParent() == nullptr;
}

// False when the touch falls outside the window of a scroll view the node lies in: there the node
// is clipped away, and a finger on whatever shows at that place (a title bar over the list, say)
// must not reach it.
bool isShownWhereTouched(const Node* node, const Touch* touch)
{
    // The walk goes on past the first scroll view, since with nested views an outer one may clip
    // what an inner one shows.
    for (const Node* ancestor = node->getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(ancestor);
        if (view != nullptr && view->isClippingToBounds() && !view->getViewRect().containsPoint(touch->getLocation())) {
            return false;
        }
    }
    return true;
}

} // namespace

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Label* onLabel,
                                     Label* offLabel)
{
    auto* control = new (std::nothrow) ControlSwitch();
    if (control == nullptr) {
        return nullptr;
    }
    if (!control->initWithMaskSprite(mask, onSprite, offSprite, thumb, onLabel, offLabel)) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    return control;
}

ControlSwitch::~ControlSwitch() = default;

bool ControlSwitch::initWithMaskSprite(Sprite* mask, Sprite* onSprite, Sprite* offSprite, Sprite* thumb, Label* onLabel,
                                       Label* offLabel)
{
    for (Sprite* sprite : {mask, onSprite, offSprite, thumb}) {
        if (sprite == nullptr) {
            Log::error("ControlSwitch", "a switch needs a mask, an on, an off and a thumb sprite");
            return false;
        }
    }
    for (const Node* node :
         {static_cast<const Node*>(mask), static_cast<const Node*>(onSprite), static_cast<const Node*>(offSprite),
          static_cast<const Node*>(thumb), static_cast<const Node*>(onLabel), static_cast<const Node*>(offLabel)}) {
        if (!isFree(node)) {
            Log::error("ControlSwitch", "a switch's sprites and labels must not have a parent");
            return false;
        }
    }
    if (!Control::init()) {
        return false;
    }
    // The clipper keeps the mask as its stencil, so the strip shows only through the mask.
    ClippingNode* clipper = ClippingNode::create(mask);
    if (clipper == nullptr) {
        return false;
    }
    _mask = mask;
    _onSprite = onSprite;
    _offSprite = offSprite;
    _thumb = thumb;
    _onLabel = onLabel;
    _offLabel = offLabel;
    _clipper = clipper;

    const Size size = mask->getContentSize();
    setContentSize(size);
    // Both the switch and the clipper cascade, because setEnabled dims only the switch itself
    // while the strip's pictures lie two levels below it.
    setCascadeOpacityEnabled(true);
    clipper->setAlphaThreshold(MASK_ALPHA_THRESHOLD);
    clipper->setContentSize(size);
    clipper->setAnchorPoint(Vec2::ZERO);
    clipper->setPosition(Vec2::ZERO);
    clipper->setCascadeOpacityEnabled(true);
    mask->setAnchorPoint(Vec2(0.5f, 0.5f));
    mask->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
    // One picture hangs by its right edge and the other by its left, so placing both at the same x
    // makes them meet there.
    onSprite->setAnchorPoint(Vec2(1.0f, 0.5f));
    offSprite->setAnchorPoint(Vec2(0.0f, 0.5f));
    thumb->setAnchorPoint(Vec2(0.5f, 0.5f));
    clipper->addChild(onSprite, 0);
    clipper->addChild(offSprite, 0);
    for (Label* label : {onLabel, offLabel}) {
        if (label != nullptr) {
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            clipper->addChild(label, 1);
        }
    }
    addChild(clipper, 0);
    // The thumb is a child of the switch and not of the clipper, so the mask does not cut it.
    addChild(thumb, 1);

    _on = false;
    _sliderPosition = getOffPosition();
    needsLayout();
    return true;
}

void ControlSwitch::setOn(bool on)
{
    setOn(on, false);
}

void ControlSwitch::setOn(bool on, bool animated)
{
    const bool changed = on != _on;
    _on = on;
    const float place = on ? getOnPosition() : getOffPosition();
    if (animated) {
        slideTo(place);
    } else {
        // A slide still running would pull the thumb away from this place at its next step.
        unschedule(SLIDE_KEY);
        setSliderPosition(place);
    }
    // Sent last, so that a handler reading the switch finds the new state. With animation this is
    // at the start of the slide, not at its end.
    if (changed) {
        sendActionsForControlEvents(EventType::VALUE_CHANGED);
    }
}

void ControlSwitch::setSliderPosition(float x)
{
    const float low = getOffPosition();
    // std::clamp requires that the lower bound is not above the upper one. A position that is not
    // finite falls back to the resting place of the current state, which keeps it out of the
    // layout.
    const float high = std::max(low, getOnPosition());
    _sliderPosition = std::isfinite(x) ? std::clamp(x, low, high) : (_on ? high : low);
    needsLayout();
}

// The thumb's centre when it rests against the left edge; getOnPosition mirrors it. A switch 100
// wide with a thumb of 40 rests at 20 and 80, and with a thumb of 120 at 50 for both states.
float ControlSwitch::getOffPosition() const
{
    if (_thumb == nullptr) {
        return 0.0f;
    }
    // A thumb wider than the mask stays in the middle.
    return std::min(_thumb->getContentSize().width, getContentSize().width) / 2.0f;
}

float ControlSwitch::getOnPosition() const
{
    return getContentSize().width - getOffPosition();
}

void ControlSwitch::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    // Once released, the touch's later moves and lift are ignored, so they cannot flip a disabled
    // switch.
    if (!enabled && _tracking) {
        releaseTouch();
    }
    setOpacity(enabled ? 255 : kDisabledOpacity);
}

void ControlSwitch::needsLayout()
{
    if (_thumb == nullptr) {
        return;
    }
    const Size& size = getContentSize();
    const float middle = size.height / 2.0f;
    const float p = _sliderPosition;
    const float halfThumb = getOffPosition();
    // Each label sits in the middle of the strip's part that shows in its own state.
    const float labelReach = (size.width - 2.0f * halfThumb) / 2.0f;
    _onSprite->setPosition(Vec2(p, middle));
    _offSprite->setPosition(Vec2(p, middle));
    // At width 100 and thumb 40, labelReach is 30. When on, p = 80 puts this label at 30, the
    // middle of the free part from 0 to 60; when off, p = 20 puts the other at 70, the middle of
    // 40 to 100.
    if (_onLabel != nullptr) {
        _onLabel->setPosition(Vec2(p - halfThumb - labelReach, middle));
    }
    if (_offLabel != nullptr) {
        _offLabel->setPosition(Vec2(p + halfThumb + labelReach, middle));
    }
    _thumb->setPosition(Vec2(p, middle));
    _thumb->setColor(isHighlighted() ? Color3B::GRAY : Color3B::WHITE);
}

bool ControlSwitch::onTouchBegan(Touch* touch, Event*)
{
    if (_tracking || !isEnabled() || !hasVisibleParents() || !isTouchInside(touch) ||
        !isShownWhereTouched(this, touch)) {
        return false;
    }
    const Vec2 local = convertTouchToNodeSpace(touch);
    _tracking = true;
    _moved = false;
    _touchStartX = local.x;
    // Keeping the distance between finger and thumb centre stops the thumb from jumping to the
    // finger: grabbed at 30 with the thumb at 20, a move to 55 puts it at 45.
    _grabOffset = local.x - _sliderPosition;
    unschedule(SLIDE_KEY);
    setHighlighted(true);
    return true;
}

void ControlSwitch::onTouchMoved(Touch* touch, Event*)
{
    if (!_tracking) {
        return;
    }
    // A switch squashed to nothing under the finger holds no point: the thumb stays.
    const Vec2 local = convertTouchToNodeSpace(touch);
    if (!local.isFinite()) {
        return;
    }
    // The flag stays set for the rest of the touch, so a finger that returns to its start still
    // ends a drag and not a tap.
    if (!_moved && std::abs(local.x - _touchStartX) > DRAG_THRESHOLD) {
        _moved = true;
    }
    if (_moved) {
        setSliderPosition(local.x - _grabOffset);
    }
}

void ControlSwitch::onTouchEnded(Touch*, Event*)
{
    if (!_tracking) {
        return;
    }
    // A tap flips the state, while a drag goes by the side the thumb was left on. At width 100, 62
    // means on, 41 means off and exactly 50 keeps the state, as happens with a thumb as wide as
    // the switch.
    bool next = !_on;
    if (_moved) {
        const float middle = getContentSize().width / 2.0f;
        next = _sliderPosition > middle ? true : (_sliderPosition < middle ? false : _on);
    }
    // Cleared before setOn, whose handlers may disable the switch: with tracking still set,
    // setEnabled would release the touch a second time.
    _tracking = false;
    _moved = false;
    setHighlighted(false);
    setOn(next, true);
}

void ControlSwitch::onTouchCancelled(Touch*, Event*)
{
    if (_tracking) {
        releaseTouch();
    }
}

// Gives up the touch without changing _on or sending VALUE_CHANGED; the thumb slides back to where
// the state belongs.
void ControlSwitch::releaseTouch()
{
    _tracking = false;
    _moved = false;
    setHighlighted(false);
    slideTo(_on ? getOnPosition() : getOffPosition());
}

void ControlSwitch::slideTo(float target)
{
    unschedule(SLIDE_KEY);
    _slideTarget = target;
    const float distance = std::abs(target - _sliderPosition);
    if (distance == 0.0f) {
        return;
    }
    // The speed comes from the distance, so a way of 60 and one of 15 take the same time.
    _slideSpeed = distance / SLIDE_DURATION;
    schedule([this](float dt) { slide(dt); }, SLIDE_KEY);
}

void ControlSwitch::slide(float dt)
{
    const float step = _slideSpeed * dt;
    const float left = _slideTarget - _sliderPosition;
    // The last step lands on the target instead of passing it: with 5 left and a step of 8, the
    // position becomes the target and the slide ends.
    if (std::abs(left) <= step) {
        unschedule(SLIDE_KEY);
        setSliderPosition(_slideTarget);
        return;
    }
    setSliderPosition(_sliderPosition + (left > 0.0f ? step : -step));
}

std::string ControlSwitch::getDumpExtra() const
{
    return Control::getDumpExtra() + " on=" + DumpText::flag(_on) + " slider=" + DumpText::number(_sliderPosition);
}

} // namespace engine
