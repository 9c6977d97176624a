#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXMenuSceneKeys.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>

// Tells the player that the unit storage, the equipment storage or both are full, and offers the
// ways out as buttons: training or selling units, selling equipment, extending either storage.
// Each button follows its page and closes the dialog, which is shown as the running scene's modal
// layer; the back key closes it too.
class QOXPossessionFullDialog : public CCBCustomLayer,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver,
                                public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXPossessionFullDialog";
    static constexpr const char* kUnitFullFile = "ccbi/qox/common/QOXPossessionUnitFullDialog.ccbi";
    static constexpr const char* kEquipFullFile = "ccbi/qox/common/QOXPossessionEquipFullDialog.ccbi";
    static constexpr const char* kBothFullFile = "ccbi/qox/common/QOXPossessionUnitAndEquipFullDialog.ccbi";
    static constexpr const char* kUnitExtendPath = "shop/framec";
    static constexpr const char* kEquipExtendPath = "shop/framee";
    static constexpr const char* kEquipSellPath = "eq/sells";
    static constexpr int kUnitMixPageId = 9;
    static constexpr int kUnitSellPageId = 6;

    ENGINE_CREATE_FUNC(QOXPossessionFullDialog)

    QOXPossessionFullDialog() = default;
    ~QOXPossessionFullDialog() override;

    // The dialog of the storages that are full (both when neither is said to be); null (with one
    // log line) without the layout file or when its root is another class.
    static QOXPossessionFullDialog* createFromCcbi(bool unitFull, bool equipFull);
    // The layout file for those storages.
    static const char* layoutFileFor(bool unitFull, bool equipFull);

    // Binds nothing.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The five buttons, each following its page and closing the dialog.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Dismisses the running scene's modal layer.
    void close();
    // The back key closes the dialog; other keys do nothing.
    void keyClick(int key) override;

    // Takes the keys of the running menu scene.
    void onEnter() override;
    void onExit() override;

    std::string getDumpClassName() const override { return "QOXPossessionFullDialog"; }

private:
    // Follows the URL as every native screen does, then closes.
    void followAndClose(const std::string& url);

    QOXMenuSceneKeys _keys;
};
