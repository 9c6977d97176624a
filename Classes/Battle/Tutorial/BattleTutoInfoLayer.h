#pragma once

#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace engine {
class AnimationManager;
} // namespace engine

// The tutorial battle's information overlay. Its layout holds three timelines per tutorial step
// ("step_<n>_intro", "_loop", "_end", with "step_0_..." standing in for a step that has none),
// transparent buttons that keep touches off the stage, the unit icons and the command buttons,
// and the control that ends the current explanation. The overlay owns the tutorial's progress: the
// end of each step's end timeline raises the tutorial step and resumes, advances or ends the
// battle as the script says. It also plays the boss's last attack, offers the skip of the whole
// tutorial and writes the tutorial's result, once.
class BattleTutoInfoLayer : public KWLayer,
                            public engine::MemberVariableAssigner,
                            public engine::SelectorResolver,
                            public engine::AnimationManagerDelegate,
                            public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "BattleTutoInfoLayer";
    static constexpr const char* kLayoutFile = "ccbi/tutorial/BattleTutoInfoLayer.ccbi";
    static constexpr const char* kSkipMessage =
        "Skipping tutorial battle.\nContinue?\n\nYou cannot view this\ntutorial again.";
    // The tutorial steps the script treats apart.
    static constexpr int kStageStartStep = 3;
    static constexpr int kDragStep = 52;
    static constexpr int kLastAttackStep = 55;
    static constexpr int kBossAttackStep = 60;
    static constexpr int kEndStep = 62;

    ENGINE_CREATE_FUNC(BattleTutoInfoLayer)

    // The overlay read from its layout file, delegate of its animation manager, with the skip
    // button and the hidden debug step label; null (with a log line) when the file cannot be read.
    static BattleTutoInfoLayer* createFromCcbi();

    BattleTutoInfoLayer() = default;
    ~BattleTutoInfoLayer() override;

    // "_ccbTotuSkipButton", "_ccbEmptyButtonStage", "_ccbEmptyButtonIcon" and
    // "_ccbEmptyButtonCommand": control buttons. One that is of another kind is reported as an
    // assertion and still counts as bound.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "onPressButtonToTutoSkip" and "onPressEmpty".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    virtual engine::AnimationManager* getCcbAnimationManager() const { return _animationManager; }
    virtual void setCcbAnimationManager(engine::AnimationManager* manager) { _animationManager = manager; }
    virtual engine::ControlButton* getCcbTotuSkipButton() const { return _ccbTotuSkipButton.get(); }
    virtual void setCcbTotuSkipButton(engine::ControlButton* button);
    virtual engine::ControlButton* getCcbEmptyButtonStage() const { return _ccbEmptyButtonStage.get(); }
    virtual void setCcbEmptyButtonStage(engine::ControlButton* button);
    virtual engine::ControlButton* getCcbEmptyButtonIcon() const { return _ccbEmptyButtonIcon.get(); }
    virtual void setCcbEmptyButtonIcon(engine::ControlButton* button);
    virtual engine::ControlButton* getCcbEmptyButtonCommand() const { return _ccbEmptyButtonCommand.get(); }
    virtual void setCcbEmptyButtonCommand(engine::ControlButton* button);
    virtual engine::ControlButton* getTutorialSkipButton() const { return _tutorialSkipButton.get(); }
    virtual void setTutorialSkipButton(engine::ControlButton* button);
    virtual engine::Label* getDebugStepLabel() const { return _debugStepLabel.get(); }
    virtual void setDebugStepLabel(engine::Label* label);

    // ---- timelines ----------------------------------------------------------------------------
    // The current step's intro, unless an intro runs; at step 52 the drag controller shows and
    // the command blocker lets touches through.
    void playAnimationIntro();
    // The current step's loop, unless an end runs; at the steps where the player picks a command
    // the command blocker lets touches through.
    void playAnimationLoop();
    // The current step's end, unless an end runs already; the command blocker takes touches again
    // (at step 52 after the drag controller is hidden).
    void playAnimationEnd();
    void playAnimationNoneIntro();
    void playAnimationNoneLoop();
    void playAnimationNoneEnd();
    // One step further: the intro of the new step and the debug label; the new step.
    int nextStep();

    // ---- the script's own parts ---------------------------------------------------------------
    // The boss's last attack: one effect task on the stage with its timed sounds.
    void playLastBossAttack();
    // The tutorial's result written to "post.plist" and the web scene shown, once per battle. A
    // result that could not be written leaves the battle where it is (logged), so that nothing is
    // lost and a later end can write it.
    void tutorialBattleEnd();

    // ---- skipping and keys --------------------------------------------------------------------
    // The skip button: the decide sound and the skip confirmation on the parent.
    void buttonTapTutorialAllSkip(engine::Ref* sender, engine::Control::EventType event);
    // The confirmation's OK: the tutorial ends.
    void tutorialAllSkip(engine::Node* alert);
    // The confirmation's close: the cancel sound.
    void cancelTutorialAllSkip(engine::Node* alert);
    // The back key closes an open skip confirmation, else acts as the skip button.
    void keyClick(int key) override;

    // Ends the current explanation, except at step 55, where the script waits for the battle.
    void onPressButtonToTutoSkip(engine::Ref* sender, engine::Control::EventType event);
    void onPressEmpty(engine::Ref* sender, engine::Control::EventType event);

    std::string getDumpClassName() const override { return "BattleTutoInfoLayer"; }

private:
    // Runs the step's timeline with that suffix, else the step-0 one; false (logged) when the
    // layout has neither.
    bool playStepTimeline(int step, const char* suffix);
    bool runningTimelineContains(const char* part) const;
    void setCommandBlockerEnabled(bool enabled);
    void setDragControllerVisible(bool visible);
    void initSkipButton();
    void initDebugStepLabel();
    void detachAnimationManager();

    // The layout's, not counted: it lives with the layout's root, this layer.
    engine::AnimationManager* _animationManager = nullptr;
    engine::RefPtr<engine::ControlButton> _ccbTotuSkipButton;
    engine::RefPtr<engine::ControlButton> _ccbEmptyButtonStage;
    engine::RefPtr<engine::ControlButton> _ccbEmptyButtonIcon;
    engine::RefPtr<engine::ControlButton> _ccbEmptyButtonCommand;
    engine::RefPtr<engine::ControlButton> _tutorialSkipButton;
    engine::RefPtr<engine::Label> _debugStepLabel;
};
