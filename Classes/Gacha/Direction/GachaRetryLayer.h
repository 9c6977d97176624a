#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Control.h"

#include <string>

// The two prompts of a draw the player may redo, above the list of drawn units: the retry prompt
// (confirmed, the server draws again) and the decision prompt (confirmed, the server settles on
// the units drawn). Each opens and closes by its own timelines and can be opened again.
class GachaRetryLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "GachaRetryLayer";
    static constexpr const char* kLayoutFile = "ccbi/gacha/GachaRetryLayer.ccbi";
    static constexpr const char* kConfirmTitleKey = "GachaRetryLayer_001";
    static constexpr const char* kDeclineTitleKey = "GachaRetryLayer_002";
    // A button's normal, highlighted, disabled and selected looks.
    static constexpr engine::Control::State kEveryState =
        engine::Control::State::NORMAL | engine::Control::State::HIGH_LIGHTED | engine::Control::State::DISABLED |
        engine::Control::State::SELECTED;

    ENGINE_CREATE_FUNC(GachaRetryLayer)

    ~GachaRetryLayer() override;

    // The prompts read from their layout with their button titles; null (with a log line) when the
    // layout does not load as this class.
    static GachaRetryLayer* createFromCcbi();

    // The button, when there is one, shows the text of the message key in every state.
    static void setTitleFromKey(engine::ControlButton* button, const char* key);

    void runAnimationRetry();
    void runAnimationDecision();

    // "onPressToRetry", "onPressToNotRetry", "onPressToDecision", "onPressToNotDecision" and
    // "onPressEmpty" (swallows the taps behind the prompts).
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onPressToRetry();
    void onPressToNotRetry();
    void onPressToDecision();
    void onPressToNotDecision();

    engine::ControlButton* getRetryButton() const { return _retryButton.get(); }
    engine::ControlButton* getNotRetryButton() const { return _notRetryButton.get(); }
    engine::ControlButton* getDecisionButton() const { return _decisionButton.get(); }
    engine::ControlButton* getNotDecisionButton() const { return _notDecisionButton.get(); }

    std::string getDumpClassName() const override { return "GachaRetryLayer"; }

private:
    void setupButtonTitles();

    engine::RefPtr<engine::ControlButton> _retryButton;
    engine::RefPtr<engine::ControlButton> _notRetryButton;
    engine::RefPtr<engine::ControlButton> _decisionButton;
    engine::RefPtr<engine::ControlButton> _notDecisionButton;
};
