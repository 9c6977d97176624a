#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNode.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNodeObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

class QOXEquipment;
class QOXEquipmentChangeDialogObserver;

namespace engine {
class Event;
class Touch;
} // namespace engine

// Shown when the player picks new equipment for a unit whose slots are taken: the new equipment
// on top and, below it, the first two of the unit's filled slots in slot order, each with a change
// button that tells the observer which current equipment the new one replaces. It sits in a
// tap-to-close modal layer and claims only the touches that begin on its window, so a tap outside
// closes the modal layer.
//
// The dialog holds the unit it shows, so a reply that rebuilds the page's unit list while the
// dialog is open cannot leave it pointing at a freed unit.
class QOXEquipmentChangeDialog : public CCBCustomLayer,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver,
                                 public QOXEquipmentDialogParamNodeObserver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentChangeDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEquipmentChangeDialog.ccbi";

    ENGINE_CREATE_FUNC(QOXEquipmentChangeDialog)

    QOXEquipmentChangeDialog() = default;
    ~QOXEquipmentChangeDialog() override;

    // The dialog read from its layout file with its three panels; null (with a log line) without
    // the file or when its root is of another class.
    static QOXEquipmentChangeDialog* createFromCcbi();

    bool init() override;
    // Claims the touches on its window, hides the new panel's change button and hears the change
    // buttons of the two current panels.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Holds the unit; with a unit and an equipment the new panel shows the equipment and the two
    // current panels the unit's first two filled slots (an empty one hides its panel).
    void update(QOXUnit* unit, QOXEquipment* newEquipment);

    // From a current panel: the observer hears which of the unit's equipments is to be replaced.
    void tappedChangeButton(QOXEquipment* equipment) override;
    void actionOfCloseButton(engine::Ref* sender, int controlEvent);

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfCloseButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual QOXUnit* getUnit() const { return _unit.get(); }
    // Retained until another unit is set or the dialog goes.
    virtual void setUnit(QOXUnit* unit) { _unit = unit; }
    virtual QOXEquipmentChangeDialogObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXEquipmentChangeDialogObserver* observer) { _observer = observer; }
    virtual engine::Scale9Sprite* getBg() const { return _bg.get(); }
    virtual void setBg(engine::Scale9Sprite* sprite) { _bg = sprite; }
    virtual QOXEquipmentDialogParamNode* getAfterEqParam() const { return _afterEqParam.get(); }
    virtual void setAfterEqParam(QOXEquipmentDialogParamNode* node) { _afterEqParam = node; }
    virtual QOXEquipmentDialogParamNode* getBeforeEqParam1() const { return _beforeEqParam1.get(); }
    virtual void setBeforeEqParam1(QOXEquipmentDialogParamNode* node) { _beforeEqParam1 = node; }
    virtual QOXEquipmentDialogParamNode* getBeforeEqParam2() const { return _beforeEqParam2.get(); }
    virtual void setBeforeEqParam2(QOXEquipmentDialogParamNode* node) { _beforeEqParam2 = node; }

    std::string getDumpClassName() const override { return "QOXEquipmentChangeDialog"; }

private:
    engine::RefPtr<QOXUnit> _unit;
    QOXEquipmentChangeDialogObserver* _observer = nullptr;
    engine::RefPtr<engine::Scale9Sprite> _bg;
    engine::RefPtr<QOXEquipmentDialogParamNode> _afterEqParam;
    engine::RefPtr<QOXEquipmentDialogParamNode> _beforeEqParam1;
    engine::RefPtr<QOXEquipmentDialogParamNode> _beforeEqParam2;
};
