#pragma once

#include "engine/actions/CallFuncN.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class MenuItemImage;
class Node;
class Touch;
} // namespace engine

// The system's message box: a dimmed full-screen layer with a framed message and an OK button,
// plus a close button when a close callback is given. A button calls its callback on the target
// that opened the box with the box itself, the box stops taking touches at once and removes
// itself on the next frame. Only the first press counts: a second press before the box is gone
// calls nothing, so a callback that changes the scene or sends a request never runs twice.
// It is added to a parent (or the running scene) by its opener and is not a modal layer.
class KWAlertLayer : public engine::LayerColor {
public:
    // Tags of the alert and its children, for screens and tests that look them up.
    static constexpr int kTagAlert = 199;
    static constexpr int kTagFrame = 110;
    static constexpr int kTagMenu = 101;
    static constexpr int kTagOkButton = 102;
    static constexpr int kTagCloseButton = 103;
    static constexpr int kTagCaption = 109;
    static constexpr int kTagMessage = 111;

    static constexpr const char* kFrameImage = "images/common/loading_win.png";
    static constexpr const char* kOkButtonImage = "images/battle/btn_b.png";
    static constexpr const char* kCloseButtonImage = "images/battle/btn_r.png";
    static constexpr const char* kOkCaptionKey = "KWAlertLayer_001";
    static constexpr const char* kCloseCaptionKey = "KWAlertLayer_002";

    // An autoreleased box with two buttons (one when the close callback is null); null when the
    // colour layer cannot be made. A null message shows nothing.
    static KWAlertLayer* create(const char* message, engine::Ref* target, engine::SEL_CALLFUNCN okCallback,
                                engine::SEL_CALLFUNCN closeCallback);
    static KWAlertLayer* create(const char* message, engine::Ref* target, engine::SEL_CALLFUNCN okCallback);

    KWAlertLayer() = default;

    // Black at alpha 180 over the screen, the frame (80 % of the visible width, half its height)
    // in the middle, tag 199. False only when the colour layer fails.
    bool init() override;

    // Stores the message, target and callbacks and rebuilds the buttons and the message.
    void setStyle(const char* message, engine::Ref* target, engine::SEL_CALLFUNCN okCallback,
                  engine::SEL_CALLFUNCN closeCallback);
    void updateStyle();

    void setButtonStringToYes(const char* text);
    // Nothing when the box has no close button.
    void setButtonStringToNo(const char* text);
    // Sets the item's caption (tag 109), adding a label centred on the item when it has none.
    void setButtonStringWithMenuItemImage(const char* text, engine::MenuItemImage* item);

    const engine::Size& getFrameSize() const { return _frameSize; }
    // Resizes the frame and rebuilds the buttons (the message label is kept).
    void setFrameSize(const engine::Size& size);
    const std::string& getMessage() const { return _message; }
    // The captions of the buttons shown, OK first.
    std::vector<std::string> buttonCaptions() const;

    // When on, only touches on the frame are taken; those outside reach the layers below.
    void setToHandleTouchOnlyOnFrame(bool onlyOnFrame) { _handleTouchOnlyOnFrame = onlyOnFrame; }
    bool isHandleTouchOnlyOnFrame() const { return _handleTouchOnlyOnFrame; }

    void menuAlertOK(engine::Ref* sender);
    void menuAlertClose(engine::Ref* sender);
    // Presses a button from code: 102 OK, 103 close; other tags do nothing.
    void menuAlertPressByTag(int tag);

    // Stops taking touches and removes the box on the next frame; once only.
    void scheduleRemoveCheck();
    void updateRemoveCheck(float dt);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "KWAlertLayer"; }

private:
    // Calls the callback on the target with the box, unless a button was pressed before.
    void press(engine::SEL_CALLFUNCN callback);
    engine::MenuItemImage* createButton(const char* image, engine::SEL_MenuHandler handler, int tag,
                                        const char* captionKey);

    engine::Ref* _target = nullptr;
    engine::SEL_CALLFUNCN _okCallback = nullptr;
    engine::SEL_CALLFUNCN _closeCallback = nullptr;
    int _fontSize = 24;
    engine::Size _frameSize;
    std::string _message;
    bool _handleTouchOnlyOnFrame = false;
    bool _buttonPressed = false;
};
