#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXEquipment;
class QOXEquipmentDialogParamNodeObserver;

// The compact panel of one equipment in the change dialog: its picture, the mark of equipment made
// for other units, the name with its level, the five stats and a change button that the owner can
// hide (a longer background bar takes the button's room then). Read from its layout file, whose
// members and button bind to the panel itself; also nested in the change dialog's file.
class QOXEquipmentDialogParamNode : public engine::Node,
                                    public engine::MemberVariableAssigner,
                                    public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentDialogParamNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/equipment/QOXEquipmentDialogParamNode.ccbi";
    static constexpr int kStatCount = 5;

    ENGINE_CREATE_FUNC(QOXEquipmentDialogParamNode)

    QOXEquipmentDialogParamNode() = default;
    ~QOXEquipmentDialogParamNode() override = default;

    // The panel read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXEquipmentDialogParamNode* createFromCcbi();

    // Shows the record (not retained); a null record hides the panel.
    void update(QOXEquipment* equipment);
    // The short bar and the change button, shown and enabled, or the long bar alone.
    void setChangeButtonVisible(bool visible);
    // Tells the observer, when one is set, with the record shown.
    void actionOfChangeButton(engine::Ref* sender, int controlEvent);

    QOXEquipment* getEquipment() const { return _equipment; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfChangeButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual QOXEquipmentDialogParamNodeObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXEquipmentDialogParamNodeObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getEqIcon() const { return _eqIcon.get(); }
    virtual void setEqIcon(engine::Sprite* sprite) { _eqIcon = sprite; }
    virtual engine::Sprite* getEqMark() const { return _eqMark.get(); }
    virtual void setEqMark(engine::Sprite* sprite) { _eqMark = sprite; }
    virtual engine::Sprite* getShortBar() const { return _shortBar.get(); }
    virtual void setShortBar(engine::Sprite* sprite) { _shortBar = sprite; }
    virtual engine::Sprite* getLongBar() const { return _longBar.get(); }
    virtual void setLongBar(engine::Sprite* sprite) { _longBar = sprite; }
    virtual engine::Label* getEqName() const { return _eqName.get(); }
    virtual void setEqName(engine::Label* label) { _eqName = label; }
    virtual engine::Label* getHp() const { return _stats[0].get(); }
    virtual void setHp(engine::Label* label) { _stats[0] = label; }
    virtual engine::Label* getAtk() const { return _stats[1].get(); }
    virtual void setAtk(engine::Label* label) { _stats[1] = label; }
    virtual engine::Label* getDef() const { return _stats[2].get(); }
    virtual void setDef(engine::Label* label) { _stats[2] = label; }
    virtual engine::Label* getRe() const { return _stats[3].get(); }
    virtual void setRe(engine::Label* label) { _stats[3] = label; }
    virtual engine::Label* getSpd() const { return _stats[4].get(); }
    virtual void setSpd(engine::Label* label) { _stats[4] = label; }
    virtual engine::ControlButton* getChangeButton() const { return _changeButton.get(); }
    virtual void setChangeButton(engine::ControlButton* button) { _changeButton = button; }

    std::string getDumpClassName() const override { return "QOXEquipmentDialogParamNode"; }

private:
    QOXEquipment* _equipment = nullptr;
    QOXEquipmentDialogParamNodeObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _eqIcon;
    engine::RefPtr<engine::Sprite> _eqMark;
    engine::RefPtr<engine::Sprite> _shortBar;
    engine::RefPtr<engine::Sprite> _longBar;
    engine::RefPtr<engine::Label> _eqName;
    // Hp, Atk, Def, Re, Spd.
    engine::RefPtr<engine::Label> _stats[kStatCount];
    engine::RefPtr<engine::ControlButton> _changeButton;
};
