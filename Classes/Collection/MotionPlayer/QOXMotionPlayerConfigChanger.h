#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <array>
#include <string>

class QOXMotionPlayerConfigChangerObserver;

// Loop on or off, the play speed in five steps and the facing direction. It holds the viewer's
// only loop and speed state; the observer reads it back when told of a change.
class QOXMotionPlayerConfigChanger : public CCBCustomLayer,
                                     public engine::MemberVariableAssigner,
                                     public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXMotionPlayerConfigChanger";
    static constexpr const char* kLayoutFile = "ccbi/qox/motionplayer/QOXMotionPlayerConfigChanger.ccbi";
    // Button tags: the loop buttons and the speed steps.
    static constexpr int kTagLoopOn = 1;
    static constexpr int kTagLoopOff = 2;
    static constexpr int kTagFaster = 1;
    static constexpr int kTagSlower = 2;
    // Speed 1.0, the unit view's own.
    static constexpr float kDefaultSpeedMode = 2.0f;

    ENGINE_CREATE_FUNC(QOXMotionPlayerConfigChanger)

    QOXMotionPlayerConfigChanger() = default;
    ~QOXMotionPlayerConfigChanger() override;

    // Read from its layout at loop on and speed 1.0; null (with a log line) when the file does not
    // build or its root is of another class.
    static QOXMotionPlayerConfigChanger* createFromCcbi();

    // "LoopValueLabel", "SpeedValueLabel" (labels), "LoopONButton", "LoopOFFButton" (control buttons).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "SwitchLoop", "ChangeSpeed" and "ChangeDirection".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual QOXMotionPlayerConfigChangerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXMotionPlayerConfigChangerObserver* observer) { _observer = observer; }
    virtual bool getLoopMode() const { return _loopMode; }
    virtual float getSpeedMode() const { return _speedMode; }
    virtual engine::Label* getLoopValueLabel() const { return _loopValueLabel.get(); }
    virtual void setLoopValueLabel(engine::Label* label) { _loopValueLabel = label; }
    virtual engine::Label* getSpeedValueLabel() const { return _speedValueLabel.get(); }
    virtual void setSpeedValueLabel(engine::Label* label) { _speedValueLabel = label; }
    virtual engine::ControlButton* getLoopOnButton() const { return _loopOnButton.get(); }
    virtual void setLoopOnButton(engine::ControlButton* button) { _loopOnButton = button; }
    virtual engine::ControlButton* getLoopOffButton() const { return _loopOffButton.get(); }
    virtual void setLoopOffButton(engine::ControlButton* button) { _loopOffButton = button; }

    // Index to play speed.
    static const std::array<float, 5>& getSpeedValues();

    // Loop on, speed 1.0 and the loop buttons to match; the labels keep the layout's texts.
    void initAtLoaded();
    // 1 loop on, 2 loop off; any other value changes nothing.
    void setLoopMode(int value);
    // The button of the current mode disabled, the other enabled; nothing unless both are bound.
    void updateLoopModeButtons();
    // Clamped to the table.
    void setSpeedMode(float index);
    float getSpeed() const;

    // The handlers: the sender must be a control button; the tag says which way.
    void switchLoop(engine::Ref* sender);
    void changeSpeed(engine::Ref* sender);
    void changeDirection(engine::Ref* sender);

    std::string getDumpClassName() const override { return "QOXMotionPlayerConfigChanger"; }

private:
    QOXMotionPlayerConfigChangerObserver* _observer = nullptr;
    bool _loopMode = true;
    float _speedMode = 0.0f;
    engine::RefPtr<engine::Label> _loopValueLabel;
    engine::RefPtr<engine::Label> _speedValueLabel;
    engine::RefPtr<engine::ControlButton> _loopOnButton;
    engine::RefPtr<engine::ControlButton> _loopOffButton;
};
