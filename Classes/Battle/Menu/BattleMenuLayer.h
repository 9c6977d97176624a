#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

class BattlePausingLayer;

// The first panel of the pause menu: the running wave as "n/m STAGE" and the buttons that open
// the settings, the battle help and the give-up confirmation in its place (and, in debug mode, a
// button straight back to the top).
class BattleMenuLayer : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "BattleMenuLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleMenuLayer.ccbi";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";

    enum ButtonTag : int {
        TAG_SETTING = 1,
        TAG_HELP = 2,
        TAG_GIVE_UP = 3,
        TAG_DEBUG_BACK_TO_TOP = 9999,
    };

    ENGINE_CREATE_FUNC(BattleMenuLayer)

    // The panel read from its layout file; null (with a log line) without it.
    static BattleMenuLayer* createFromCcbi();

    ~BattleMenuLayer() override;

    // A node of another kind under one of the panel's names is refused with a log line.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Wires the buttons and writes the stage label.
    void onEnter() override;

    virtual BattlePausingLayer* getButtonActionDelegate() const { return _buttonActionDelegate; }
    void setButtonActionDelegate(BattlePausingLayer* delegate) { _buttonActionDelegate = delegate; }

    void setupForLoadedCCB();
    // Opens the panel of the button's tag in the delegate; the debug button goes back to the top.
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);

    engine::ControlButton* getSettingButton() const { return _settingButton.get(); }
    engine::ControlButton* getHelpButton() const { return _helpButton.get(); }
    engine::ControlButton* getGiveupButton() const { return _giveupButton.get(); }
    engine::Label* getStageLabel() const { return _stageLabel.get(); }

    std::string getDumpClassName() const override { return "BattleMenuLayer"; }

private:
    void wireButton(engine::ControlButton* button, int tag);
    void setupStageLabel();
    void addDebugButton();

    engine::RefPtr<engine::ControlButton> _settingButton;
    engine::RefPtr<engine::ControlButton> _helpButton;
    engine::RefPtr<engine::ControlButton> _giveupButton;
    engine::RefPtr<engine::Label> _stageLabel;
    // The pausing layer holding this panel.
    BattlePausingLayer* _buttonActionDelegate = nullptr;
    bool _wired = false;
    bool _stageLabelScaled = false;
};
