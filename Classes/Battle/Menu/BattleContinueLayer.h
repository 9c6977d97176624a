#pragma once

#include "Core/Layout/LayoutMembers.h"
#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"

#include <string>

class BattlePausingLayer;

namespace engine {
class AnimationManager;
class ControlButton;
class HttpClient;
class HttpResponse;
class Label;
} // namespace engine

// The continue offer after a defeat, shown in a modal layer for the CONTINUE step: the player's
// coins, what the stage has gathered, the continues left, and the choice between reviving the
// party ("heal", confirmed by the game server's "vvv/con") and surrendering. In give-up mode the
// same screen is a panel of the pause menu, whose heal button goes back and whose surrender button
// gives up.
class BattleContinueLayer : public KWLayer,
                            public engine::MemberVariableAssigner,
                            public engine::SelectorResolver,
                            public engine::AnimationManagerDelegate,
                            public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "BattleContinueLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleContinueLayer.ccbi";
    static constexpr const char* kButtonFont = "fonts/gsan-serif2.fnt";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    static constexpr const char* kCancelSound = "sounds/app/se/cancel.mp3";
    // The continue-count label is the child kTagCountLabel of the child kTagCountBase of the
    // "ccbLayerContinueCount" layer.
    static constexpr int kTagCountBase = 9900;
    static constexpr int kTagCountLabel = 9901;
    // What a continue costs, as the server books it.
    static constexpr int kContinueCost = 100;

    ENGINE_CREATE_FUNC(BattleContinueLayer)

    // The layer read from its layout file and set up from the running battle's stage data, its
    // "heal_intro" timeline started; null (with a log line) without the file.
    static BattleContinueLayer* createFromCcbi();

    BattleContinueLayer() = default;
    ~BattleContinueLayer() override;

    bool init() override;
    // Takes the back key from the running scene's key-event layer.
    void onEnter() override;
    // Lets go of the back key of every enclosing scene.
    void onExit() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "warning_finish" sends the continue request; any other timeline lets the back key in again.
    void completedAnimationSequenceNamed(const char* name) override;

    // The back key, by the last completed timeline; nothing while a timeline runs.
    void keyClick(int key) override;

    engine::AnimationManager* getCcbAnimationManager() const { return _animationManager; }
    void setCcbAnimationManager(engine::AnimationManager* manager);
    BattlePausingLayer* getButtonActionDelegate() const { return _buttonActionDelegate; }
    bool getKeyHandleEnable() const { return _keyHandleEnable; }

    // Button titles, the coin and gathered-item labels, the continue count, then "heal_intro".
    void setupForLoadedCCB();
    // The continues left, yellow when one is left; the count hidden without a limit or none left.
    void setupBattleContinueCount();
    // Starts the timeline and keeps the back key out until one completes.
    void runAnimationsForSequenceNamed(const char* name);

    // Makes the screen the pause menu's give-up confirmation: heal goes back one panel of the
    // delegate, surrender gives up through it.
    void setupForGiveup(BattlePausingLayer* delegate);

    void pressToHeal(engine::Ref* sender, engine::Control::EventType event);
    void pressToSurrender(engine::Ref* sender, engine::Control::EventType event);
    void pressToHealFinish(engine::Ref* sender, engine::Control::EventType event);
    void pressToHealCancel(engine::Ref* sender, engine::Control::EventType event);
    void pressToWarningFinish(engine::Ref* sender, engine::Control::EventType event);
    void pressToWarningCancel(engine::Ref* sender, engine::Control::EventType event);
    void pressToGiveup(engine::Ref* sender, engine::Control::EventType event);
    void pressToGiveupCancel(engine::Ref* sender, engine::Control::EventType event);

    // Sends "vvv/con" with the stage's "key" and "bid" behind the busy indicator.
    void httpContinue();
    // Dismisses the battle scene's modal layer (which removes this layer), else leaves the parent.
    void closeWithModalLayer();

    engine::ControlButton* getButton(const std::string& memberName) const;
    engine::Node* getMemberNode(const std::string& memberName) const;

    std::string getDumpClassName() const override { return "BattleContinueLayer"; }

private:
    void onHttpRequestContinue(engine::HttpClient* client, const engine::HttpResponse* response);
    void continueRetry(engine::Node* alert);
    void onBackContinue(engine::Node* alert);
    void openStore(engine::Node* alert);
    void showAlert(const std::string& message, engine::SEL_CALLFUNCN okCallback, engine::SEL_CALLFUNCN closeCallback,
                   bool atScreenOrigin);
    void rewireButton(const char* memberName,
                      void (BattleContinueLayer::*handler)(engine::Ref*, engine::Control::EventType));
    void setupButtonTitles();
    void setupLabels();

    engine::AnimationManager* _animationManager = nullptr;
    BattlePausingLayer* _buttonActionDelegate = nullptr;
    bool _keyHandleEnable = false;
    bool _keysTaken = false;
    // The bound nodes by member name; held while the layer lives.
    LayoutMembers _members;
};
