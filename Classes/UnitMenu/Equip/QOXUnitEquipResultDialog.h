#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Unit/QOXUnitParamNode.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>

class QOXUnit;
class QOXUnitEquipResultDialogObserver;

namespace engine {
class Event;
class Touch;
} // namespace engine

// The dialog shown after an equipment change the server asks to show: the unit's stats before and
// after it, and two ways on, to the equipment list or to the unit's equipment page. Either button
// (and the back key, which counts as the list button) tells the page, then closes the running
// scene's modal layer. Touches inside the dialog go no further, so only a tap outside closes the
// modal layer, without telling the page.
class QOXUnitEquipResultDialog : public CCBCustomLayer,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver,
                                 public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitEquipResultDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitequip/QOXUnitEquipResultDialog.ccbi";

    ENGINE_CREATE_FUNC(QOXUnitEquipResultDialog)

    QOXUnitEquipResultDialog() = default;
    ~QOXUnitEquipResultDialog() override;

    // The dialog read from its layout file with the unit parameter panel's loader; null (with a
    // log line) without the file or when its root is of another class.
    static QOXUnitEquipResultDialog* createFromCcbi();

    bool init() override;
    // Takes the touches inside its own rectangle and listens for the back key in the menu scene.
    void onEnter() override;
    // Lets go of the back key and of every listener of the dialog.
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // "UnitParam" (only a QOXUnitParamNode is taken).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfListButton" and "actionOfSetButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The back key answers as the list button.
    void keyClick(int key) override;

    // The panel compares the two units; nothing unless both are given and the panel is bound.
    void update(QOXUnit* before, QOXUnit* after);
    void actionOfListButton(engine::Ref* sender);
    void actionOfSetButton(engine::Ref* sender);
    // The running scene's modal layer goes.
    void close();

    virtual QOXUnitEquipResultDialogObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitEquipResultDialogObserver* observer) { _observer = observer; }
    QOXUnitParamNode* getUnitParam() const { return _unitParam.get(); }

    std::string getDumpClassName() const override { return "QOXUnitEquipResultDialog"; }

private:
    // Whether the touch lies in the dialog's own rectangle.
    bool isInside(const engine::Touch* touch) const;
    // The observer's answer (when there is an observer), then the dialog closes.
    template <typename Answer> void answerAndClose(Answer&& answer);

    QOXUnitEquipResultDialogObserver* _observer = nullptr;
    engine::RefPtr<QOXUnitParamNode> _unitParam;
};
