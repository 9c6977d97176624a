#include "Core/Widget/QOXPressIcon.h"

#include "Core/Widget/NodeUtils.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"

QOXPressIcon::~QOXPressIcon()
{
    removeOwnTouchListener(_touchListener);
}

bool QOXPressIcon::initTouchUtils(float tapTolerance, double longTouchSeconds)
{
    _touchUtils = TouchUtils::create();
    if (!_touchUtils) {
        return false;
    }
    _touchUtils->setValidMoveDistanceAsTap(tapTolerance);
    _touchUtils->setLongTouchSeconds(longTouchSeconds);
    return true;
}

// ---- press animation -----------------------------------------------------------------------

void QOXPressIcon::selected()
{
    if (_selectionFlag) {
        return;
    }
    _selectionFlag = true;
    executeAnimationOfSelected();
}

void QOXPressIcon::unselected()
{
    if (!_selectionFlag) {
        return;
    }
    _selectionFlag = false;
    executeAnimationOfUnSelected();
}

void QOXPressIcon::executeAnimationOfSelected()
{
    runPressScale(pressActionTag(), _originalScale, kPressScale);
}

void QOXPressIcon::executeAnimationOfUnSelected()
{
    runPressScale(pressActionTag(), _originalScale, 1.0f);
}

void QOXPressIcon::runWobble(int actionTag)
{
    stopWobble(actionTag);
    engine::Sequence* wobble = engine::Sequence::create(
        engine::RotateTo::create(kWobbleStepSeconds, kWobbleDegrees), engine::RotateTo::create(kWobbleStepSeconds, 0.0f),
        engine::RotateTo::create(kWobbleStepSeconds, -kWobbleDegrees), engine::RotateTo::create(kWobbleStepSeconds, 0.0f));
    engine::RepeatForever* endless = engine::RepeatForever::create(wobble);
    if (endless == nullptr) {
        return;
    }
    endless->setTag(actionTag);
    runAction(endless);
}

void QOXPressIcon::stopWobble(int actionTag)
{
    stopActionByTag(actionTag);
    setRotation(0.0f);
}

// ---- touches -------------------------------------------------------------------------------

void QOXPressIcon::setSwallowTouch(bool swallow)
{
    _swallowTouch = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

void QOXPressIcon::setTouchListenerEnabled(bool enabled)
{
    switchOwnTouchListener(_touchListener, enabled, _swallowTouch);
}

bool QOXPressIcon::containsTouch(const engine::Touch* touch) const
{
    return NodeUtils::containsTouch(this, touch);
}

bool QOXPressIcon::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // A hidden icon (a row's unused place, a closed panel) must not answer for what it last showed.
    if (touch == nullptr || !_touchUtils || !takesTouches() || !NodeUtils::isAncestorsVisible(this) ||
        !containsTouch(touch)) {
        return false;
    }
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(QOXPressIcon::onLongTap),
                 static_cast<float>(_touchUtils->getLongTouchSeconds()));
    selected();
    _touchUtils->beganSingleTouch(touch, event);
    return true;
}

void QOXPressIcon::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (touch == nullptr || !_touchUtils) {
        return;
    }
    _touchUtils->movedSingleTouch(touch, event);
    if (!containsTouch(touch)) {
        onTouchCancelled(touch, event);
        return;
    }
    // A finger that wanders off its start is not holding the icon.
    if (_touchUtils->isMovedDistance(touch, _touchUtils->getValidMoveDistanceAsTap())) {
        unschedule(ENGINE_SCHEDULE_SELECTOR(QOXPressIcon::onLongTap));
    }
}

void QOXPressIcon::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    // The observer may rebuild its screen, dropping this icon, while it hears of the tap.
    engine::RefPtr<QOXPressIcon> keep(this);
    const bool longTapPending = isScheduled(ENGINE_SCHEDULE_SELECTOR(QOXPressIcon::onLongTap));
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXPressIcon::onLongTap));
    if (!_touchUtils) {
        return;
    }
    // A release in the very frame the hold reaches the long-touch time comes before the scheduled
    // check; it is a long tap all the same, not a touch lost between tap and long tap.
    if (longTapPending && _touchUtils->isLongTouch()) {
        onLongTap(0.0f);
    }
    _touchUtils->endedSingleTouch(touch, event);
    const bool pressed = _selectionFlag;
    unselected();
    if (pressed && _touchUtils->isTapped(touch) && hasTapObserver()) {
        reportTap();
    }
}

void QOXPressIcon::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXPressIcon::onLongTap));
    if (_touchUtils) {
        _touchUtils->canceledSingleTouch(touch, event);
    }
    unselected();
}

void QOXPressIcon::onLongTap(float /*dt*/)
{
    engine::RefPtr<QOXPressIcon> keep(this);
    if (!_touchUtils) {
        return;
    }
    if (hasTapObserver() && _touchUtils->isLongTouch()) {
        reportLongTap();
    }
    // The release that follows must not count as a tap as well.
    _touchUtils->endedSingleTouch(nullptr, nullptr);
}
