/*
 * Shows a modal message box over a dimmed screen, with an OK button and, when a close callback is
 * given, a second button. create() runs init(), which fixes the frame size, and then setStyle(),
 * whose updateStyle() lays out buttons and text from that size. While on stage the box claims
 * touches through its own listener. Both buttons end in press(), which accepts one press only,
 * schedules the removal and then calls the target. Parts are found again by their tags instead of
 * through member pointers, so a missing one is simply skipped.
 */
#include "Core/Widget/KWAlertLayer.h"

#include "Core/Text/StringTranslator.h"
#include "Core/Trace/PlayerTrace.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TextAlignment.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr const char* kTag = "KWAlertLayer";
constexpr const char* kFontName = "Helvetica-Bold";

engine::Size visibleSize()
{
    return engine::Director::getInstance()->getVisibleSize();
}

// The game lays out for a 640-pixel-wide screen; fonts grow with the real one.
float fontScale()
{
    // A frame 1280 wide gives 2, one 320 wide gives 0.5.
    return engine::Director::getInstance()->getFrameSize().width / 640.0f;
}

} // namespace

// Returns an autoreleased box, so the caller has to add it to a parent or retain it. Null when
// memory or init() fails.
KWAlertLayer* KWAlertLayer::create(const char* message, engine::Ref* target, engine::SEL_CALLFUNCN okCallback,
                                   engine::SEL_CALLFUNCN closeCallback)
{
    auto* alert = new (std::nothrow) KWAlertLayer();
    if (!alert) {
        return nullptr;
    }
    if (!alert->init()) {
        // Deleted directly, as it has not been handed to the autorelease pool yet.
        delete alert;
        return nullptr;
    }
    alert->autorelease();
    // Has to follow init(): the layout reads the frame size set there.
    alert->setStyle(message, target, okCallback, closeCallback);
    return alert;
}

KWAlertLayer* KWAlertLayer::create(const char* message, engine::Ref* target, engine::SEL_CALLFUNCN okCallback)
{
    // A null close callback is what leaves out the second button.
    return create(message, target, okCallback, nullptr);
}

bool KWAlertLayer::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 180))) {
        return false;
    }
    engine::Size visible = visibleSize();
    // On a visible size of 640 by 960 the frame is 512 by 480.
    _frameSize = engine::Size(visible.width * 8.0f / 10.0f, visible.height * 0.5f);

    // Without its picture the box still works; only the frame is missing.
    if (auto* frame = engine::Scale9Sprite::create(kFrameImage)) {
        frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        frame->setPreferredSize(_frameSize);
        frame->setPosition(engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));
        addChild(frame, 0, kTagFrame);
    } else {
        engine::Log::warning(kTag, std::string("the frame picture does not load: ") + kFrameImage);
    }
    setTag(kTagAlert);
    return true;
}

void KWAlertLayer::setStyle(const char* message, engine::Ref* target, engine::SEL_CALLFUNCN okCallback,
                            engine::SEL_CALLFUNCN closeCallback)
{
    // Constructing a string from a null pointer is undefined, so null becomes an empty message.
    _message = message ? message : "";
    _target = target;
    _okCallback = okCallback;
    _closeCallback = closeCallback;
    updateStyle();
}

engine::MenuItemImage* KWAlertLayer::createButton(const char* image, engine::SEL_MenuHandler handler, int tag,
                                                  const char* captionKey)
{
    auto* button = engine::MenuItemImage::create(image, image);
    if (!button) {
        engine::Log::warning(kTag, std::string("the button picture does not load: ") + image);
        return nullptr;
    }
    button->setCallback(this, handler);
    button->setTag(tag);
    setButtonStringWithMenuItemImage(StringTranslator::sharedInstance()->getString(captionKey).c_str(), button);
    return button;
}

// Builds the buttons anew with their default captions. Texts given through setButtonStringToYes()
// or setButtonStringToNo() therefore have to be set after setStyle() and setFrameSize(), which
// both come through here.
void KWAlertLayer::updateStyle()
{
    engine::Size visible = visibleSize();
    engine::MenuItemImage* okButton =
        createButton(kOkButtonImage, ENGINE_MENU_SELECTOR(KWAlertLayer::menuAlertOK), kTagOkButton, kOkCaptionKey);
    // The row and the text are still laid out without the OK button; its size then counts as zero.
    engine::Size buttonSize = okButton ? okButton->getContentSize() : engine::Size::ZERO;

    // The button row sits one and a half button heights above the frame's bottom edge.
    float rowY = std::trunc(visible.height * 0.5f - _frameSize.height * 0.5f + buttonSize.height * 1.5f);
    float centreX = visible.width * 0.5f;
    std::vector<engine::MenuItem*> items;
    if (okButton) {
        okButton->setPosition(engine::Vec2(centreX, rowY));
        items.push_back(okButton);
    }
    if (_closeCallback) {
        // Buttons 170 wide move 100 to each side of the centre, which leaves a gap of 30 between
        // them.
        float offset = buttonSize.width / 1.7f;
        if (okButton) {
            okButton->setPosition(engine::Vec2(centreX - offset, rowY));
        }
        engine::MenuItemImage* closeButton = createButton(
            kCloseButtonImage, ENGINE_MENU_SELECTOR(KWAlertLayer::menuAlertClose), kTagCloseButton, kCloseCaptionKey);
        if (closeButton) {
            closeButton->setPosition(engine::Vec2(centreX + offset, rowY));
            items.push_back(closeButton);
        }
    }

    // The old menu has to go first, or two menus would carry the same tag and lie on top of each
    // other.
    removeChildByTag(kTagMenu, true);
    if (auto* menu = engine::Menu::createWithArray(items)) {
        // With the menu at the origin, the buttons' positions are the box's own coordinates.
        menu->setPosition(engine::Vec2::ZERO);
        addChild(menu, 1, kTagMenu);
    }

    // The label is kept between calls; its font size is fixed when it is first made.
    auto* label = getChildByTag<engine::Label>(kTagMessage);
    if (label) {
        label->setString(_message);
    } else {
        label = engine::Label::createWithSystemFont(_message, kFontName, fontScale() * static_cast<float>(_fontSize));
        if (!label) {
            return;
        }
        addChild(label, 1, kTagMessage);
    }
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    // Centres the text between the top of the buttons and the top of the frame. For a visible
    // height of 960, a frame 480 high and buttons 60 high, the row is at 480 - 240 + 90 = 330 and
    // the text at 330 + 180 + 30 = 540, midway between 360 and 720.
    label->setPosition(
        engine::Vec2(centreX, rowY + (_frameSize.height - buttonSize.height * 2.0f) * 0.5f + buttonSize.height * 0.5f));
}

void KWAlertLayer::setButtonStringToYes(const char* text)
{
    auto* menu = getChildByTag(kTagMenu);
    if (!menu) {
        return;
    }
    setButtonStringWithMenuItemImage(text, menu->getChildByTag<engine::MenuItemImage>(kTagOkButton));
}

// Does nothing on a box without a close button, since the lookup by tag then gives null.
void KWAlertLayer::setButtonStringToNo(const char* text)
{
    auto* menu = getChildByTag(kTagMenu);
    if (!menu) {
        return;
    }
    setButtonStringWithMenuItemImage(text, menu->getChildByTag<engine::MenuItemImage>(kTagCloseButton));
}

void KWAlertLayer::setButtonStringWithMenuItemImage(const char* text, engine::MenuItemImage* item)
{
    if (!item) {
        return;
    }
    std::string caption = text ? text : "";
    if (auto* label = item->getChildByTag<engine::Label>(kTagCaption)) {
        label->setString(caption);
        return;
    }
    const engine::Size& size = item->getContentSize();
    // The caption takes 35 percent of the button's height: 21 for a button 60 high at a font scale
    // of 1.
    auto* label = engine::Label::createWithSystemFont(caption, kFontName, fontScale() * size.height * 0.35f);
    if (!label) {
        return;
    }
    label->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    item->addChild(label, 1, kTagCaption);
}

void KWAlertLayer::setFrameSize(const engine::Size& size)
{
    _frameSize = size;
    if (auto* frame = getChildByTag<engine::Scale9Sprite>(kTagFrame)) {
        frame->setPreferredSize(size);
    }
    // The buttons and the text are placed relative to the frame, so they have to be laid out
    // again.
    updateStyle();
}

// The common end of both buttons. The box goes away even when there is no target or callback to
// call.
void KWAlertLayer::press(engine::SEL_CALLFUNCN callback)
{
    if (_buttonPressed) {
        return;
    }
    // Set before the callback runs, so that a press made from inside it is ignored too.
    _buttonPressed = true;
    scheduleRemoveCheck();
    if (!_target || !callback) {
        return;
    }
    // The callback may remove the box from its parent; it stays alive until the call returns.
    engine::RefPtr<KWAlertLayer> keepAlive(this);
    (_target->*callback)(this);
}

void KWAlertLayer::menuAlertOK(engine::Ref* sender)
{
    (void)sender;
    press(_okCallback);
}

void KWAlertLayer::menuAlertClose(engine::Ref* sender)
{
    (void)sender;
    press(_closeCallback);
}

// Presses a button from code, with the same effect as a tap; other tags do nothing. The null
// sender is fine because neither handler reads it.
void KWAlertLayer::menuAlertPressByTag(int tag)
{
    if (tag == kTagOkButton) {
        menuAlertOK(nullptr);
    } else if (tag == kTagCloseButton) {
        menuAlertClose(nullptr);
    }
}

// Leaves the removal to the scheduler, so the pressed button is not destroyed while its own
// handler is still running.
void KWAlertLayer::scheduleRemoveCheck()
{
    if (isScheduled(ENGINE_SCHEDULE_SELECTOR(KWAlertLayer::updateRemoveCheck))) {
        return;
    }
    // The box stops claiming touches at the press, without waiting for its removal.
    getEventDispatcher()->removeEventListenersForTarget(this);
    schedule(ENGINE_SCHEDULE_SELECTOR(KWAlertLayer::updateRemoveCheck));
}

void KWAlertLayer::updateRemoveCheck(float dt)
{
    (void)dt;
    // Unscheduled first, so that it runs once. The removal comes last because it may release the
    // final reference to the box; no member may be used after it.
    unschedule(ENGINE_SCHEDULE_SELECTOR(KWAlertLayer::updateRemoveCheck));
    removeFromParentAndCleanup(true);
}

void KWAlertLayer::onEnter()
{
    engine::LayerColor::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The lambda holds a bare pointer to the box, so the listener must not outlive it; onExit()
    // takes it away.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->setSwallowTouches(true);
    // Scene graph priority offers a touch to what is drawn on top first: the buttons get it before
    // the box, and the box before the scene below, which swallowing then shuts out.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // The captions are gathered only when someone listens. The menu already exists here, as
    // create() has built it.
    if (PlayerTrace::isListening()) {
        PlayerTrace::alertOpened(_message, buttonCaptions());
    }
}

// The OK caption comes first, then the close one; a missing button or caption is left out, so the
// list may be shorter than two.
std::vector<std::string> KWAlertLayer::buttonCaptions() const
{
    std::vector<std::string> captions;
    engine::Node* menu = getChildByTag(kTagMenu);
    for (int tag : {kTagOkButton, kTagCloseButton}) {
        engine::Node* button = menu != nullptr ? menu->getChildByTag(tag) : nullptr;
        if (auto* caption = button != nullptr ? button->getChildByTag<engine::Label>(kTagCaption) : nullptr) {
            captions.push_back(caption->getString());
        }
    }
    return captions;
}

void KWAlertLayer::onExit()
{
    engine::LayerColor::onExit();
    // Also covers a box taken off stage without a press. Entering again adds a fresh listener.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool KWAlertLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    // Claiming the touch is what blocks the scene below, so by default the whole screen is covered
    // and the touch itself is not read.
    if (!_handleTouchOnlyOnFrame) {
        return true;
    }
    engine::Node* frame = getChildByTag(kTagFrame);
    if (!frame || !touch) {
        return false;
    }
    // The bounding box is in the coordinates of the frame's parent, which is this layer, so the
    // touch is converted to the same space. Touches outside the frame pass on to what lies below.
    return frame->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}
