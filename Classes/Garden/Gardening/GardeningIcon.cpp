/*
 * Shows one picture that can be tapped and turns a touch that stays on it into a single call to
 * its observer. The touch is taken in onTouchBegan, given up in onTouchMoved once it leaves the
 * rectangle or no longer counts as a tap, and reported from onTouchEnded only if it was not given
 * up; _tracking carries that state between the calls. A new parameter shows on screen only once
 * updateIcon runs.
 */
#include "Garden/Gardening/GardeningIcon.h"

#include "Core/Widget/NodeUtils.h"
#include "Garden/Gardening/GardeningIconObserver.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kTag = "GardeningIcon";

} // namespace

GardeningIcon* GardeningIcon::createDependingOnObserver(GardeningIconObserver* observer)
{
    if (observer == nullptr) {
        return nullptr;
    }
    GardeningIcon* icon = observer->gardeningIconToCreation();
    if (icon != nullptr) {
        icon->setObserver(observer);
    }
    return icon;
}

GardeningIcon::~GardeningIcon()
{
    _observer = nullptr;
    removeOwnTouchListener(_touchListener);
}

bool GardeningIcon::init()
{
    if (!QOXIcon::init()) {
        return false;
    }
    initTouchUtils();
    initSubLayers();
    // The two helpers return nothing and leave their member empty on failure, so success is judged
    // here from the members themselves.
    return _touchUtils != nullptr && _icon != nullptr;
}

void GardeningIcon::initTouchUtils()
{
    _touchUtils = TouchUtils::create();
    if (!_touchUtils) {
        return;
    }
    _touchUtils->setLongTouchSeconds(kLongTouchSeconds);
    // The listener comes after the utility, which the touch handlers need, and takes the stored
    // flag, so a swallow setting made before init still holds.
    switchOwnTouchListener(_touchListener, true, _swallowTouch);
}

void GardeningIcon::initSubLayers()
{
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    _icon = engine::Sprite::create();
    if (_icon) {
        addChild(_icon.get());
    }
}

void GardeningIcon::setSwallowTouch(bool swallow)
{
    _swallowTouch = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

void GardeningIcon::updateIcon()
{
    if (!_icon) {
        return;
    }
    // A shelf shows many pictures once each; the cache need not keep the one going.
    if (engine::Texture2D* old = _icon->getTexture()) {
        engine::TextureCache::getInstance()->removeTexture(old);
    }
    // Checked first, then loaded by its own name, as the garden's pictures are.
    if (ResourceNameCheck::resolve(_parameter.iconPath).empty() || !_icon->initWithFile(_parameter.iconPath)) {
        // The name is outside input and is not logged.
        engine::Log::warning(kTag, "a warehouse icon's picture was not found or refused; the place stays empty");
        _icon->setVisible(false);
        setContentSize(engine::Size::ZERO);
        return;
    }
    const engine::Size size = _icon->getContentSize();
    setContentSize(size);
    // The child's position counts from the lower left corner of this node's content, so half the
    // size centres it: a 100 x 80 picture stands at (50, 40).
    _icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    _icon->setVisible(true);
}

bool GardeningIcon::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (touch == nullptr || !_touchUtils || !isVisible() || !NodeUtils::containsTouch(this, touch)) {
        return false;
    }
    _touchUtils->beganSingleTouch(touch, event);
    _tracking = true;
    return true;
}

void GardeningIcon::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (touch == nullptr || !_touchUtils) {
        return;
    }
    _touchUtils->movedSingleTouch(touch, event);
    // Giving up is final for this touch: coming back inside does not set _tracking again, so the
    // player has to lift the finger and touch anew.
    if (!NodeUtils::containsTouch(this, touch) || !_touchUtils->isTapped(touch)) {
        onTouchCancelled(touch, event);
    }
}

void GardeningIcon::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!_touchUtils) {
        return;
    }
    _touchUtils->endedSingleTouch(touch, event);
    // _tracking is read before it is cleared, and cleared before the observer is called, so the
    // icon is already idle if the observer acts on it.
    const bool tapped = _tracking && _touchUtils->isTapped(touch);
    _tracking = false;
    if (tapped && _observer != nullptr) {
        // The observer may reload its shelf, dropping this icon, while it hears of the tap.
        engine::RefPtr<GardeningIcon> keep(this);
        _observer->tappedIcon(this);
    }
}

void GardeningIcon::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    _tracking = false;
    if (_touchUtils) {
        _touchUtils->canceledSingleTouch(touch, event);
    }
}
