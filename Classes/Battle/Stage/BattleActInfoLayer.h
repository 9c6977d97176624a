#pragma once

#include "Battle/BattleQuestRetryData.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

class BattleActInfoLayerObserver;

// The act and quest-retry panel: the player's act, the act one more run uses, the retry switch
// and the recovery-item switch with the number of recovery items. The switches change only the
// flags of the quest-retry data it shows; the observer hears of the retry switch.
class BattleActInfoLayer : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "BattleActInfoLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleActInfoLayer.ccbi";
    static constexpr const char* kSwitchOnImage = "images/battle/icon_retry.png";
    static constexpr const char* kSwitchOffImage = "images/battle/icon_retry_.png";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(BattleActInfoLayer)

    // The panel read from its layout file; null (with a log line) when the file gives another class.
    static BattleActInfoLayer* createFromCcbi();

    BattleActInfoLayer() = default;
    ~BattleActInfoLayer() override;

    // A node of the wrong kind under one of the panel's names is refused with a log line, so the
    // panel runs without it rather than on a node it cannot use.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Toggles the recovery-item flag (the observer is not told); nothing without retry data.
    virtual void actionOfRecoveryItem(engine::Ref* sender, engine::Control::EventType event);
    // Toggles the retry flag through setRetryEnable; nothing without retry data.
    virtual void actionOfRetry(engine::Ref* sender, engine::Control::EventType event);

    virtual BattleActInfoLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(BattleActInfoLayerObserver* observer) { _observer = observer; }
    virtual engine::ControlButton* getRecoveryItemButton() const { return _recoveryItemButton.get(); }
    virtual void setRecoveryItemButton(engine::ControlButton* button) { _recoveryItemButton = button; }
    virtual engine::Sprite* getRecoveryItemSprite() const { return _recoveryItemSprite.get(); }
    virtual void setRecoveryItemSprite(engine::Sprite* sprite) { _recoveryItemSprite = sprite; }
    virtual engine::Label* getRecoveryItemCntLabel() const { return _recoveryItemCntLabel.get(); }
    virtual void setRecoveryItemCntLabel(engine::Label* label) { _recoveryItemCntLabel = label; }
    virtual engine::ControlButton* getRetryButton() const { return _retryButton.get(); }
    virtual void setRetryButton(engine::ControlButton* button) { _retryButton = button; }
    virtual engine::Sprite* getRetrySprite() const { return _retrySprite.get(); }
    virtual void setRetrySprite(engine::Sprite* sprite) { _retrySprite = sprite; }
    virtual engine::Label* getActLabel() const { return _actLabel.get(); }
    virtual void setActLabel(engine::Label* label) { _actLabel = label; }
    virtual engine::Label* getUseActLabel() const { return _useActLabel.get(); }
    virtual void setUseActLabel(engine::Label* label) { _useActLabel = label; }

    // Keeps the retry data and shows its numbers and flags; null keeps the panel as it is.
    void update(BattleQuestRetryData* retryData);
    // The act in red while it is below the act one run uses, else white; the maximum is not shown.
    void setActDataForDisplay(int act, int maxAct, int useAct);
    // The switch picture of the state; nothing for a null sprite.
    void setButtonImage(engine::Sprite* sprite, bool on);
    void setRetryButtonEnable(bool on);
    void setRecoveryItemCntForDisplay(bool on, int count);
    // Writes the retry flag, shows it and tells the observer.
    void setRetryEnable(bool on);

    BattleQuestRetryData* getRetryData() const { return _retryData.get(); }

    std::string getDumpClassName() const override { return "BattleActInfoLayer"; }

private:
    BattleActInfoLayerObserver* _observer = nullptr;
    engine::RefPtr<BattleQuestRetryData> _retryData;
    engine::RefPtr<engine::ControlButton> _recoveryItemButton;
    engine::RefPtr<engine::Sprite> _recoveryItemSprite;
    engine::RefPtr<engine::Label> _recoveryItemCntLabel;
    engine::RefPtr<engine::ControlButton> _retryButton;
    engine::RefPtr<engine::Sprite> _retrySprite;
    engine::RefPtr<engine::Label> _actLabel;
    engine::RefPtr<engine::Label> _useActLabel;
};
