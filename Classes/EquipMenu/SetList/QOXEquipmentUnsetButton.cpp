/*
 * Draws the unset button as a frame sprite below an icon sprite and shows its status through the
 * frame and a wobble. Initialisation builds both sprites before the first update and turns on
 * touches last; a missing sprite makes it fail. Status changes go through updateByStatus, while
 * taps are only passed to the observer and change nothing here.
 */
#include "EquipMenu/SetList/QOXEquipmentUnsetButton.h"

#include "EquipMenu/SetList/QOXEquipmentUnsetButtonObserver.h"

QOXEquipmentUnsetButton::~QOXEquipmentUnsetButton()
{
    _observer = nullptr;
}

bool QOXEquipmentUnsetButton::init()
{
    if (!QOXIcon::init() || !initTouchUtils(kTapTolerance, kLongTouchSeconds)) {
        return false;
    }
    initSubLayers();
    if (!_iconBG || !_icon) {
        return false;
    }
    update();
    setTouchListenerEnabled(true);
    return true;
}

void QOXEquipmentUnsetButton::initSubLayers()
{
    setContentSize(engine::Size(kSide, kSide));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    const engine::Vec2 middle(kSide / 2, kSide / 2);
    _iconBG = engine::Sprite::create(kBackgroundPicture);
    _icon = engine::Sprite::create(kIconPicture);
    if (!_iconBG || !_icon) {
        return;
    }
    _iconBG->setPosition(middle);
    _icon->setPosition(middle);
    addChild(_iconBG.get(), kTagIconBG, kTagIconBG);
    addChild(_icon.get(), kTagIcon, kTagIcon);
}

void QOXEquipmentUnsetButton::updateByStatus(int status)
{
    _status = status;
    update();
}

void QOXEquipmentUnsetButton::update()
{
    if (_iconBG) {
        _iconBG->setVisible(_status == SELECTED);
    }
    // Stopped first in either status, so a repeated update while selected restarts the wobble
    // instead of running a second one.
    stopWobble(kActionTagWobble);
    if (_status == SELECTED) {
        runWobble(kActionTagWobble);
    }
}

void QOXEquipmentUnsetButton::reportTap()
{
    _observer->tappedUnsetButton(this);
}

void QOXEquipmentUnsetButton::reportLongTap()
{
    _observer->longTappedUnsetButton(this);
}
