#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

class BRAutoAlertLayerObserver;
class BattleQuestRetryData;

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

// The alert the auto cycle shows when the result pages are done: it counts down a few seconds
// with a digit and a sweep, offers a stop and a start-now button, shows a recovery-item mark when
// the next quest will use a recovery item, and tells its observer when the countdown has run out
// or the player stopped it.
class BRAutoAlertLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "BRAutoAlertLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRAutoAlertLayer.ccbi";
    static constexpr const char* kSweepImage = "images/common/circle.png";
    static constexpr const char* kDigitImageFormat = "phtml/img/qox/deck/btn_party_num%d.png";
    static constexpr float kDefaultCountDown = 3.0f;
    static constexpr float kDigitX = -6.0f;
    static constexpr float kDigitY = 12.0f;

    ENGINE_CREATE_FUNC(BRAutoAlertLayer)

    // The alert read from its layout file, keeping the retry data; null (with a log line) when the
    // file gives another class.
    static BRAutoAlertLayer* createFromCcbi(BattleQuestRetryData* retryData);

    BRAutoAlertLayer() = default;
    ~BRAutoAlertLayer() override;

    // Shows or hides the recovery-item mark.
    void onEnter() override;

    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "countdown" (a number) sets the countdown's length when above 0.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

    virtual BRAutoAlertLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(BRAutoAlertLayerObserver* observer) { _observer = observer; }
    virtual engine::Node* getCountDownNode() const { return _countDownNode.get(); }
    virtual engine::Node* getRecoveryItemNode() const { return _recoveryItemNode.get(); }

    // The layout's countdown start: the sweep and the digit under the count-down node, then the
    // countdown; without that node the alert finishes at once.
    void onStartCountDown(engine::Node* node);
    void startCountDown();
    // Ends the countdown and tells the observer it finished.
    void stopCountDown();
    void updateCountDown(float dt);
    bool isCountDowning() const;
    // The mark shows exactly when both the use-recovery-item flag and the need-recovery value are 1.
    void setupRecoveryItemNode();

    // The buttons; both act only while the countdown runs.
    void onPressedStop(engine::Ref* sender, engine::Control::EventType event);
    void onPressedStart(engine::Ref* sender, engine::Control::EventType event);

    BattleQuestRetryData* getRetryData() const { return _retryData.get(); }
    float getCountDown() const { return _countDown; }
    double getElapsed() const { return _elapsed; }
    int getLastDigit() const { return _lastDigit; }
    engine::Sprite* getDigit() const { return _digit; }
    engine::ProgressTimer* getSweep() const { return _sweep; }

    std::string getDumpClassName() const override { return "BRAutoAlertLayer"; }

private:
    engine::RefPtr<BattleQuestRetryData> _retryData;
    engine::RefPtr<engine::Node> _countDownNode;
    engine::RefPtr<engine::Node> _recoveryItemNode;
    // Children of the count-down node, which keeps them.
    engine::ProgressTimer* _sweep = nullptr;
    engine::Sprite* _digit = nullptr;
    // Summed in double: the step that reaches the length must be the one that ends the countdown.
    double _elapsed = 0.0;
    int _lastDigit = 0;
    float _countDown = kDefaultCountDown;
    BRAutoAlertLayerObserver* _observer = nullptr;
};
