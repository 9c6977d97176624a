/*
 * Turns raw touches on one icon into a tap or a long tap for the observer, with a press swell as
 * feedback. A touch that begins inside starts a hold timer and sets the pressed flag; wandering
 * off or a cancel clears both, and a release reports a tap only while the flag is still set. The
 * touch utility judges distance and time. Drawing is separate: a stored record reaches the screen
 * only when the layout is updated with the icon.
 */
#include "Garden/Edit/GardenEditMenuIcon.h"

#include "Core/Widget/NodeUtils.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"
#include "Garden/Edit/GardenEditMenuIconObserver.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

GardenEditMenuIcon* GardenEditMenuIcon::createDependingOnObserver(GardenEditMenuIconObserver* observer)
{
    if (observer == nullptr) {
        return nullptr;
    }
    GardenEditMenuIcon* icon = observer->GardenEditMenuIconToCreation();
    if (icon != nullptr) {
        icon->setObserver(observer);
    }
    return icon;
}

GardenEditMenuIcon::~GardenEditMenuIcon()
{
    _observer = nullptr;
    removeOwnTouchListener(_touchListener);
}

bool GardenEditMenuIcon::init()
{
    if (!QOXIcon::init()) {
        return false;
    }
    // With the anchor in the middle the press swell grows evenly on all sides, and a cell can
    // place the icon by its centre.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    initTouchUtils();
    return _touchUtils != nullptr;
}

void GardenEditMenuIcon::initTouchUtils()
{
    _touchUtils = TouchUtils::create();
    if (!_touchUtils) {
        return;
    }
    _touchUtils->setValidMoveDistanceAsTap(kTapTolerance);
    _touchUtils->setLongTouchSeconds(kLongTouchSeconds);
    // The stored swallow choice is passed along, so it also applies to a listener made after
    // releaseTouchUtils.
    switchOwnTouchListener(_touchListener, true, _swallowTouches);
}

void GardenEditMenuIcon::releaseTouchUtils()
{
    // The hold timer stops too, since the touch it was timing can no longer be followed.
    unschedule(ENGINE_SCHEDULE_SELECTOR(GardenEditMenuIcon::longTap));
    _touchUtils.reset();
    removeOwnTouchListener(_touchListener);
    _touchListener.reset();
}

void GardenEditMenuIcon::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

void GardenEditMenuIcon::setLayout(GardenEditMenuIconLayout* layout)
{
    if (_layout.get() == layout) {
        return;
    }
    if (_layout) {
        _layout->removeFromParentAndCleanup(true);
    }
    _layout = layout;
    if (_layout) {
        addChild(_layout.get());
    }
}

void GardenEditMenuIcon::update()
{
    updateLayout();
    setScale(_originalScale.x, _originalScale.y);
}

void GardenEditMenuIcon::updateLayout()
{
    if (_layout) {
        _layout->update(this);
    }
}

// ---- press feedback ------------------------------------------------------------------------

void GardenEditMenuIcon::selected()
{
    if (_pressed) {
        return;
    }
    _pressed = true;
    executeAnimationOfSelected();
}

void GardenEditMenuIcon::unselected()
{
    // Move, cancel and release can all call this for one touch; the flag lets only the first of
    // them run the shrink.
    if (!_pressed) {
        return;
    }
    _pressed = false;
    executeAnimationOfUnSelected();
}

void GardenEditMenuIcon::executeAnimationOfSelected()
{
    runPressScale(kActionTagPress, _originalScale, kPressScale);
}

void GardenEditMenuIcon::executeAnimationOfUnSelected()
{
    runPressScale(kActionTagPress, _originalScale, 1.0f);
}

// ---- touches -------------------------------------------------------------------------------

bool GardenEditMenuIcon::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (touch == nullptr || !_touchUtils || !NodeUtils::containsTouch(this, touch)) {
        return false;
    }
    // Fires once after half a second unless a move, release or cancel takes it off the schedule
    // first.
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(GardenEditMenuIcon::longTap),
                 static_cast<float>(_touchUtils->getLongTouchSeconds()));
    selected();
    _touchUtils->beganSingleTouch(touch, event);
    return true;
}

void GardenEditMenuIcon::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (touch == nullptr || !_touchUtils) {
        return;
    }
    _touchUtils->movedSingleTouch(touch, event);
    // Leaving the rectangle or going past the tap limits ends the press at once. Only a new touch
    // sets the flag again, so sliding back onto the icon and letting go reports nothing.
    if (!NodeUtils::containsTouch(this, touch) || !_touchUtils->isTapped(touch)) {
        onTouchCancelled(touch, event);
    }
    // A finger that wanders off its start is not holding the icon.
    if (_touchUtils && _touchUtils->isMovedDistance(touch, _touchUtils->getValidMoveDistanceAsTap())) {
        unschedule(ENGINE_SCHEDULE_SELECTOR(GardenEditMenuIcon::longTap));
    }
}

void GardenEditMenuIcon::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(GardenEditMenuIcon::longTap));
    if (!_touchUtils) {
        unselected();
        return;
    }
    _touchUtils->endedSingleTouch(touch, event);
    // The flag is copied before unselected clears it; read afterwards, it would be false for every
    // release.
    const bool pressed = _pressed;
    unselected();
    if (pressed && _touchUtils->isTapped(touch)) {
        actionOfTap();
    }
}

void GardenEditMenuIcon::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(GardenEditMenuIcon::longTap));
    if (_touchUtils) {
        _touchUtils->canceledSingleTouch(touch, event);
    }
    unselected();
}

void GardenEditMenuIcon::actionOfTap()
{
    // The observer may rebuild its row, dropping this icon, while it hears of the tap.
    engine::RefPtr<GardenEditMenuIcon> keep(this);
    if (_observer != nullptr) {
        _observer->tappedIcon(this);
    }
}

void GardenEditMenuIcon::longTap(float /*dt*/)
{
    // Held for the same reason as in actionOfTap: members are still used after the observer
    // returns.
    engine::RefPtr<GardenEditMenuIcon> keep(this);
    if (!_touchUtils) {
        return;
    }
    // The observer may release the touch utility during this call, so it is checked again
    // afterwards.
    if (_observer != nullptr && _touchUtils->isLongTouch()) {
        _observer->longTappedIcon(this);
    }
    // The release that follows must not count as a tap as well.
    if (_touchUtils) {
        _touchUtils->endedSingleTouch(nullptr, nullptr);
    }
}
