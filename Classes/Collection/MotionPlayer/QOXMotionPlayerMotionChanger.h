#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <vector>

class QOXMotionPlayerMotionChangerObserver;

// One button per motion the layout offers (each button's tag is the motion's id) and a blinking
// highlight on the last one chosen. It only reports the choice; the unit is the observer's.
class QOXMotionPlayerMotionChanger : public CCBCustomLayer,
                                     public engine::MemberVariableAssigner,
                                     public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXMotionPlayerMotionChanger";
    static constexpr const char* kLayoutFile = "ccbi/qox/motionplayer/QOXMotionPlayerMotionChanger.ccbi";
    // The child whose children hold the motion buttons.
    static constexpr int kButtonContainerTag = 100;
    // The highlight's blink, found again by this tag so that a second choice keeps it running.
    static constexpr int kHighLightActionTag = 100;
    static constexpr float kBlinkSeconds = 1.0f;
    static constexpr int kBlinkHighOpacity = 255;
    static constexpr int kBlinkLowOpacity = 50;
    static constexpr int kTitleOutlineWidth = 3;

    ENGINE_CREATE_FUNC(QOXMotionPlayerMotionChanger)

    QOXMotionPlayerMotionChanger() = default;
    ~QOXMotionPlayerMotionChanger() override;

    // Read from its layout and set up; null (with a log line) when the file does not build or its
    // root is of another class.
    static QOXMotionPlayerMotionChanger* createFromCcbi();

    bool init() override;
    // The blink stops with the panel.
    void onExit() override;

    // "HighLight" (a sprite).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // A motion button: the highlight moves onto it, then the observer hears the button's tag.
    // Nothing for a sender that is no control button.
    virtual void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    // The highlight hidden and every motion button's title outlined in black.
    virtual void initAtLoaded();

    virtual QOXMotionPlayerMotionChangerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXMotionPlayerMotionChangerObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getHighLight() const { return _highLight.get(); }
    virtual void setHighLight(engine::Sprite* sprite) { _highLight = sprite; }

    // Hides the highlight, when there is one.
    void reset();
    void setupButtons();
    // The control buttons among the children of the children of the tag-100 child; empty when that
    // child is missing or has no children.
    std::vector<engine::ControlButton*> getButtons() const;
    // The highlight onto the middle of the button, blinking; nothing without either.
    void updateHighLight(engine::ControlButton* button);
    // The sprite onto the middle of the button, blinking; nothing without either. The caller keeps
    // the sprite alive.
    static void moveHighLightOnto(engine::Sprite* sprite, engine::ControlButton* button);
    // Starts the endless blink from opacity 0, unless it already runs.
    static void startHighLightAnimation(engine::Sprite* sprite);

    std::string getDumpClassName() const override { return "QOXMotionPlayerMotionChanger"; }

private:
    QOXMotionPlayerMotionChangerObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _highLight;
};
