#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXUnit;

// The panel that compares a unit's stats before and after an equipment change: the unit's picture
// on a button, its level and name, its five stats (yellow while its equipment adds to them) and,
// beside each stat whose equipment bonus changes, the value after an arrow: green when the bonus
// grows, red when it shrinks. The stats shown are the unit's totals with its equipment.
class QOXUnitParamNode : public CCBCustomLayer,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXUnitParamNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitParamNode.ccbi";

    ENGINE_CREATE_FUNC(QOXUnitParamNode)

    QOXUnitParamNode() = default;
    ~QOXUnitParamNode() override;

    // The panel read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXUnitParamNode* createFromCcbi();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The eleven labels and "UnitIconButton"; a node of the wrong kind is logged and leaves the
    // member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The panel has no buttons of its own to resolve.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The unit as it is (`before`) against the same unit with its new equipment (`after`);
    // nothing when either is null.
    void update(QOXUnit* before, QOXUnit* after);
    // "%d" of the value, yellow while the bonus is above 0, else white. Nothing for no label.
    static void updateUnitParamLabel(engine::Label* label, int value, int bonus);
    // Hidden when the bonuses are equal; else "→%d" of the value, red when the bonus shrinks and
    // green when it grows. Nothing for no label.
    static void updateUnitAfterParamLabel(engine::Label* label, int value, int bonusBefore, int bonusAfter);

    virtual engine::Label* getUnitName() const { return _unitName.get(); }
    virtual void setUnitName(engine::Label* label) { _unitName = label; }
    virtual engine::Label* getUnitHp() const { return _unitHp.get(); }
    virtual void setUnitHp(engine::Label* label) { _unitHp = label; }
    virtual engine::Label* getUnitAtk() const { return _unitAtk.get(); }
    virtual void setUnitAtk(engine::Label* label) { _unitAtk = label; }
    virtual engine::Label* getUnitDef() const { return _unitDef.get(); }
    virtual void setUnitDef(engine::Label* label) { _unitDef = label; }
    virtual engine::Label* getUnitRe() const { return _unitRe.get(); }
    virtual void setUnitRe(engine::Label* label) { _unitRe = label; }
    virtual engine::Label* getUnitSpd() const { return _unitSpd.get(); }
    virtual void setUnitSpd(engine::Label* label) { _unitSpd = label; }
    virtual engine::Label* getUnitHpAfter() const { return _unitHpAfter.get(); }
    virtual void setUnitHpAfter(engine::Label* label) { _unitHpAfter = label; }
    virtual engine::Label* getUnitAtkAfter() const { return _unitAtkAfter.get(); }
    virtual void setUnitAtkAfter(engine::Label* label) { _unitAtkAfter = label; }
    virtual engine::Label* getUnitDefAfter() const { return _unitDefAfter.get(); }
    virtual void setUnitDefAfter(engine::Label* label) { _unitDefAfter = label; }
    virtual engine::Label* getUnitReAfter() const { return _unitReAfter.get(); }
    virtual void setUnitReAfter(engine::Label* label) { _unitReAfter = label; }
    virtual engine::Label* getUnitSpdAfter() const { return _unitSpdAfter.get(); }
    virtual void setUnitSpdAfter(engine::Label* label) { _unitSpdAfter = label; }
    virtual engine::ControlButton* getunitIconButton() const { return _unitIconButton.get(); }
    virtual void setunitIconButton(engine::ControlButton* button) { _unitIconButton = button; }

    std::string getDumpClassName() const override { return "QOXUnitParamNode"; }

private:
    engine::RefPtr<engine::Label> _unitName;
    engine::RefPtr<engine::Label> _unitHp;
    engine::RefPtr<engine::Label> _unitAtk;
    engine::RefPtr<engine::Label> _unitDef;
    engine::RefPtr<engine::Label> _unitRe;
    engine::RefPtr<engine::Label> _unitSpd;
    engine::RefPtr<engine::Label> _unitHpAfter;
    engine::RefPtr<engine::Label> _unitAtkAfter;
    engine::RefPtr<engine::Label> _unitDefAfter;
    engine::RefPtr<engine::Label> _unitReAfter;
    engine::RefPtr<engine::Label> _unitSpdAfter;
    engine::RefPtr<engine::ControlButton> _unitIconButton;
};
