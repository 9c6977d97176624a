/*
 * Closes a modal layer by tap instead of by button. The base's onEnter calls setupTouchEvent
 * virtually, so this class's listener is registered in place of the base's. Each touch is passed
 * through began, moved and ended to one TouchUtils object, and when that object reports a tap, the
 * inherited buttonTapAction runs with the hidden close button as sender.
 */
#include "Core/Scene/ModalCloseInTapLayer.h"

#include "Core/Scene/KWScene.h"
#include "Core/Touch/TouchUtils.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/ControlButton.h"

ModalCloseInTapLayer::~ModalCloseInTapLayer()
{
    releaseTouchUtils();
}

bool ModalCloseInTapLayer::init()
{
    if (!ModalLayer::init()) {
        return false;
    }
    initTouchUtils();
    return true;
}

void ModalCloseInTapLayer::onEnter()
{
    ModalLayer::onEnter();
    // The button is hidden rather than removed because onTouchEnded still needs it as the sender.
    setCloseButtonEnable(false);
}

void ModalCloseInTapLayer::setupTouchEvent()
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool ModalCloseInTapLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils != nullptr) {
        _touchUtils->beganSingleTouch(touch, event);
    }
    // The touch is claimed even without a touch utility, so the layers below stay blocked.
    return true;
}

void ModalCloseInTapLayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils != nullptr) {
        _touchUtils->movedSingleTouch(touch, event);
    }
}

void ModalCloseInTapLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils == nullptr) {
        return;
    }
    _touchUtils->endedSingleTouch(touch, event);
    // The utility must be told of the end first, since isTapped judges the finished touch.
    if (_touchUtils->isTapped(touch)) {
        buttonTapAction(getCloseButton(), engine::Control::EventType::TOUCH_UP_INSIDE);
    }
}

TouchUtils* ModalCloseInTapLayer::getTouchUtils()
{
    return _touchUtils;
}

void ModalCloseInTapLayer::initTouchUtils()
{
    // Dropping the old utility first keeps a repeated call from leaking a reference; the retain
    // below is paired with the release in releaseTouchUtils.
    releaseTouchUtils();
    _touchUtils = TouchUtils::create();
    if (_touchUtils != nullptr) {
        _touchUtils->retain();
    }
}

void ModalCloseInTapLayer::releaseTouchUtils()
{
    if (_touchUtils != nullptr) {
        _touchUtils->release();
        _touchUtils = nullptr;
    }
}

bool ModalCloseInTapLayer::showCentred(KWScene* scene, const engine::Size& pageSize, engine::Node* panel)
{
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    if (scene == nullptr || modal == nullptr || panel == nullptr) {
        return false;
    }
    modal->setContentSize(pageSize);
    modal->setPosition(engine::Vec2(0.0f, 0.0f));
    const engine::Size panelSize = panel->getContentSize();
    // Half the space left over on each axis: a 400 by 300 panel on a 640 by 960 page goes to (120,
    // 330). A panel larger than the page gets a negative offset.
    panel->setPosition(
        engine::Vec2((pageSize.width - panelSize.width) / 2.0f, (pageSize.height - panelSize.height) / 2.0f));
    modal->addContentsNode(panel);
    scene->dismissAndDisplayModalLayer(modal);
    return true;
}
