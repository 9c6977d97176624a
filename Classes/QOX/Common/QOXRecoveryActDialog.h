#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXMenuSceneKeys.h"
#include "QOX/Common/QOXRecoveryActDialogObserver.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <string>

// Shown when the player lacks stamina for a battle: how many coins and recovery items the player
// holds, and recovery with an item or with coins. It opens on the view that fits what the player
// can afford, switches between the item and the coin view, and tells its observer the choice as
// it closes (the observer carries it out). It is the content of the running scene's modal layer
// and takes touches only on its window; the back key cancels.
class QOXRecoveryActDialog : public CCBCustomLayer,
                             public engine::MemberVariableAssigner,
                             public engine::SelectorResolver,
                             public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXRecoveryActDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXRecoveryActDialog.ccbi";
    static constexpr const char* kClickSound = "sounds/web/se/dec.mp3";
    // The coins a recovery costs.
    static constexpr int kGoldForRecovery = 100;

    ENGINE_CREATE_FUNC(QOXRecoveryActDialog)

    QOXRecoveryActDialog() = default;
    ~QOXRecoveryActDialog() override;

    // The dialog read from its layout file, keeping the counts it shows; null (with one log line)
    // without the file or when its root is another class.
    static QOXRecoveryActDialog* createFromCcbi(int itemCount, int coinCount);
    // The timeline the dialog opens with for those counts.
    static const char* appearanceTimeline(int coinCount, int itemCount);

    // "WindowScaleSprite", "GoldLabel" and "ItemLabel".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The six buttons.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The back key cancels; other keys do nothing.
    void keyClick(int key) override;

    virtual QOXRecoveryActDialogObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXRecoveryActDialogObserver* observer) { _observer = observer; }
    virtual engine::Scale9Sprite* getWindowScaleSprite() const { return _window.get(); }
    virtual engine::Label* getGoldLabel() const { return _goldLabel.get(); }
    virtual engine::Label* getItemLabel() const { return _itemLabel.get(); }

    // Tells the observer, when one is set, then dismisses the running scene's modal layer.
    void close(QOXRecoveryActDialogObserver::Action action);

    int getItemCount() const { return _itemCount; }
    int getCoinCount() const { return _coinCount; }

    // Takes touches on its window and the running menu scene's keys, shows the counts and plays
    // the appearance timeline.
    void onEnter() override;
    void onExit() override;

    std::string getDumpClassName() const override { return "QOXRecoveryActDialog"; }

private:
    // The click sound, then the timeline.
    void switchView(const char* timeline);

    int _itemCount = 0;
    int _coinCount = 0;
    engine::RefPtr<engine::Scale9Sprite> _window;
    engine::RefPtr<engine::Label> _goldLabel;
    engine::RefPtr<engine::Label> _itemLabel;
    QOXRecoveryActDialogObserver* _observer = nullptr;
    QOXMenuSceneKeys _keys;
};
