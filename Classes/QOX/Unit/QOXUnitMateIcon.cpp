/*
 * Draws a material icon from stored numbers and turns raw touches into taps and long taps. setup()
 * and setSelectNum() store values and call update(), which makes missing child nodes once, finds
 * them again by tag and refreshes them. The cover and badge are children of the picture, so they
 * follow its press animation, while the bar and count hang on the icon and stay still. A touch
 * that begins inside the square starts the long-tap timer and the pressed state; moving out,
 * ending or cancelling clears both.
 */
#include "QOX/Unit/QOXUnitMateIcon.h"

#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Unit/QOXUnitMateIconObserver.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

namespace {

constexpr float kBarY = -48.0f;
constexpr float kCountY = -49.0f;
constexpr float kPictureY = 10.0f;
constexpr float kBadgeInset = 15.0f;

// Font size follows the design width: 640 gives 1, and 1280 gives 2, which makes the 16 point
// count 32.
float designScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

} // namespace

QOXUnitMateIcon::~QOXUnitMateIcon()
{
    _observer = nullptr;
}

bool QOXUnitMateIcon::init()
{
    if (!QOXIcon::init()) {
        return false;
    }
    _touchUtils = TouchUtils::create();
    _listener = engine::EventListenerTouchOneByOne::create();
    if (!_touchUtils || !_listener) {
        return false;
    }
    _touchUtils->setValidMoveDistanceAsTap(kTapTolerance);
    _touchUtils->setLongTouchSeconds(kLongTouchSeconds);
    _listener->setSwallowTouches(false);
    // The callbacks hold a bare this, so the listener must not fire once the icon is destroyed.
    _listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    _listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    _listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
    return true;
}

void QOXUnitMateIcon::setup(int cardId, int possession)
{
    setContentSize(engine::Size(kWidth, kHeight));
    _cardId = cardId;
    _possession = possession;
    update();
}

void QOXUnitMateIcon::setSelectNum(int count)
{
    _selection = count;
    update();
}

void QOXUnitMateIcon::update()
{
    updateCount();
    // The picture has to be made before updateCover() and updateBadge(), which only look it up and
    // do nothing without it.
    engine::Sprite* sprite = picture();
    if (sprite != nullptr) {
        sprite->setTexture(ResourcesManager::sharedManager()->getUnitIconFileNameByID(_cardId));
        sprite->setScale(_originalScale);
        sprite->setPosition(engine::Vec2(0.0f, kPictureY));
    }
    _possessionGrayout = _possession < 1 ? kNotOwnedOpacity : 0;
    updateCover();
    updateBadge();
}

void QOXUnitMateIcon::updateGrayout(int count)
{
    // Changes the cover alone: _possession and the printed count stay, and the next update() works
    // the cover out again from _possession.
    _possessionGrayout = count < 1 ? kNotOwnedOpacity : 0;
    updateCover();
}

void QOXUnitMateIcon::setGrayoutOpacity(std::uint8_t opacity)
{
    // The value is kept even when there is no picture yet, and update() applies it later.
    _pageGrayout = opacity;
    updateCover();
}

void QOXUnitMateIcon::setTouchListenerEnabled(bool enabled)
{
    if (_listener) {
        _listener->setEnabled(enabled);
    }
}

engine::Sprite* QOXUnitMateIcon::picture()
{
    if (auto* found = getChildByTag<engine::Sprite>(kTagPicture)) {
        return found;
    }
    engine::Sprite* sprite = engine::Sprite::create();
    if (sprite != nullptr) {
        addChild(sprite, kTagPicture, kTagPicture);
    }
    return sprite;
}

void QOXUnitMateIcon::updateCount()
{
    if (getChildByTag(kTagBar) == nullptr) {
        if (engine::Sprite* bar = engine::Sprite::create(kBarPicture)) {
            bar->setPosition(engine::Vec2(0.0f, kBarY));
            addChild(bar, kTagBar, kTagBar);
        }
    }
    const std::string text = std::to_string(_possession);
    if (auto* label = getChildByTag<engine::Label>(kTagCount)) {
        // An existing label only gets new text; its font size stays as it was when made.
        label->setString(text);
        return;
    }
    if (engine::Label* label = engine::Label::createWithTTF(text, kFont, kCountFontSize * designScale())) {
        label->setPosition(engine::Vec2(0.0f, kCountY));
        addChild(label, kTagCount, kTagCount);
    }
}

void QOXUnitMateIcon::updateCover()
{
    engine::Sprite* sprite = getChildByTag<engine::Sprite>(kTagPicture);
    if (sprite == nullptr) {
        return;
    }
    // The not-owned cover wins over the page's. With a page opacity of 100, owning 0 shows 170 and
    // owning 3 shows 100.
    const std::uint8_t opacity = _possessionGrayout > 0 ? _possessionGrayout : _pageGrayout;
    auto* cover = sprite->getChildByTag<engine::Sprite>(kTagCover);
    if (opacity == 0) {
        // The cover is hidden rather than removed, so it can be shown again without loading.
        if (cover != nullptr) {
            cover->setVisible(false);
        }
        return;
    }
    if (cover == nullptr) {
        cover = engine::Sprite::create(kCoverPicture);
        if (cover == nullptr) {
            return;
        }
        sprite->addChild(cover, kTagCover, kTagCover);
    }
    // Child positions count from the picture's lower left corner in its unscaled size, so half of
    // each side is the centre.
    const engine::Size size = sprite->getContentSize();
    cover->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    cover->setOpacity(opacity);
    cover->setVisible(true);
}

void QOXUnitMateIcon::updateBadge()
{
    engine::Sprite* sprite = getChildByTag<engine::Sprite>(kTagPicture);
    if (sprite == nullptr) {
        return;
    }
    auto* badge = sprite->getChildByTag<QOXBadgeCircle>(kTagBadge);
    // Zero or less chosen hides a badge made earlier and makes none.
    if (_selection <= 0) {
        if (badge != nullptr) {
            badge->setVisible(false);
        }
        return;
    }
    if (badge == nullptr) {
        badge = QOXBadgeCircle::create();
        if (badge == nullptr) {
            return;
        }
        sprite->addChild(badge, kTagBadge, kTagBadge);
    }
    badge->setText(std::to_string(_selection));
    if (engine::Label* label = badge->getLabel()) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    }
    const engine::Size size = sprite->getContentSize();
    // On a picture of 100 by 100 the badge lands at (85, 85), near the upper right corner.
    badge->setPosition(engine::Vec2(size.width - kBadgeInset, size.height - kBadgeInset));
    badge->setVisible(true);
}

// ---- touches --------------------------------------------------------------------------------------

bool QOXUnitMateIcon::isInside(engine::Touch* touch) const
{
    // The touch is moved into the icon's own space, where the square runs from -60 to 60 on both
    // axes whatever the content size.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    return engine::Rect(-kTouchHalfSide, -kTouchHalfSide, 2 * kTouchHalfSide, 2 * kTouchHalfSide).containsPoint(point);
}

bool QOXUnitMateIcon::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // Refusing the touch here means its later moves and its end are not delivered to this icon.
    if (!isInside(touch)) {
        return false;
    }
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(QOXUnitMateIcon::checkLongTap), static_cast<float>(kLongTouchSeconds));
    selected();
    _touchUtils->beganSingleTouch(touch, event);
    return true;
}

void QOXUnitMateIcon::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    _touchUtils->movedSingleTouch(touch, event);
    // Leaving the square clears the pressed state, and coming back does not restore it, so that
    // touch can no longer become a tap.
    if (!isInside(touch)) {
        onTouchCancelled(touch, event);
        return;
    }
    // A drag within the square gives up the long tap, but the icon stays pressed.
    if (_touchUtils->isMovedDistance(touch, kTapTolerance)) {
        unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitMateIcon::checkLongTap));
    }
}

void QOXUnitMateIcon::checkLongTap(float /*dt*/)
{
    if (_observer == nullptr || !_touchUtils->isLongTouch()) {
        return;
    }
    _observer->longTappedIcon(this);
    // The tracker's touch is closed here because the finger may still be down after the long tap
    // is reported.
    _touchUtils->endedSingleTouch(_touchUtils->getDetectedTouch(), _touchUtils->getDetectedEvent());
}

void QOXUnitMateIcon::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitMateIcon::checkLongTap));
    _touchUtils->endedSingleTouch(touch, event);
    // Read before unselected() clears the flag; otherwise no tap would ever be reported.
    const bool pressed = _selectionFlag;
    unselected();
    if (pressed && _touchUtils->isTapped(touch) && _observer != nullptr) {
        _observer->tappedIcon(this);
    }
}

void QOXUnitMateIcon::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitMateIcon::checkLongTap));
    // Also reached from onTouchMoved(), so it can run several times for one touch and must stay
    // harmless when repeated.
    _touchUtils->canceledSingleTouch(touch, event);
    unselected();
}

void QOXUnitMateIcon::selected()
{
    _selectionFlag = true;
    executeAnimationOfSelected();
}

void QOXUnitMateIcon::unselected()
{
    _selectionFlag = false;
    executeAnimationOfUnSelected();
}

void QOXUnitMateIcon::executeAnimationOfSelected()
{
    // With the default scale this is 0.84 * 1.1 = 0.924.
    scalePicture(_originalScale * kPressScale);
}

void QOXUnitMateIcon::executeAnimationOfUnSelected()
{
    scalePicture(_originalScale);
}

void QOXUnitMateIcon::scalePicture(float scale)
{
    engine::Node* sprite = getChildByTag(kTagPicture);
    if (sprite == nullptr) {
        return;
    }
    // Stops a press animation still running, so that a quick press and release do not pull the
    // scale two ways.
    sprite->stopActionByTag(kActionTagPress);
    // Lasts two frames: at an interval of 1/60 second, about 0.033 seconds.
    const auto frames = static_cast<float>(2.0 * engine::Director::getInstance()->getAnimationInterval());
    if (engine::ScaleTo* action = engine::ScaleTo::create(frames, scale)) {
        action->setTag(kActionTagPress);
        sprite->runAction(action);
    }
}
