#pragma once

#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentIconObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXEquipment;
class QOXEquipmentParamNodeObserver;

// One row of the equipment lists: the equipment's icon, its name with the level, the five stat
// bonuses and, for equipment made for certain units, the dedicated bonuses in brackets; on the
// right the icon of the unit that wears it, or an equip button when nobody does. Read from its
// layout file, whose members and button bind to the panel itself. Taps on the two icons and the
// button go to the observer with the record shown.
//
// The wearer is drawn through a unit of the panel's own, shown with the wearer's picture; the
// marks that belong to that unit are switched off for the drawing only and put back afterwards.
class QOXEquipmentParamNode : public engine::Node,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver,
                              public QOXUnitIconObserver,
                              public QOXEquipmentIconObserver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentParamNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/equipment/QOXEquipmentParamNode.ccbi";
    // The wearer icon's top text.
    static constexpr const char* kUnitIconText = "Update";
    static constexpr float kUnitIconX = 226.0f;
    static constexpr float kUnitIconSize = 110.0f;
    static constexpr int kStatCount = 5;

    ENGINE_CREATE_FUNC(QOXEquipmentParamNode)

    QOXEquipmentParamNode() = default;
    ~QOXEquipmentParamNode() override;

    // The panel read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXEquipmentParamNode* createFromCcbi();

    // The node's init, then the panel's own unit and the wearer icon.
    bool init() override;
    void initUnit();
    void initUnitIcon();
    // Retains the unit and releases the one before.
    void setUnit(QOXUnit* unit);

    // Shows the record (not retained); a null record hides the panel.
    void update(QOXEquipment* equipment);
    // The wearer icon for a wearer id above 0, else the equip button.
    void updateUnit(int wearerMasterId, int deckStatus, const std::string& text);
    // The dedicated bonuses, yellow or grey (made for another unit), or hidden for other equipment.
    void updateSpParam(QOXEquipment* equipment);
    // The equipment icon in place of the layout's placeholder, made on first call; null when
    // neither exists.
    QOXEquipmentIcon* getOrCreateEquipmentIcon();

    // Tells the observer, when one is set, with the record shown.
    void actionOfEquipmentButton(engine::Ref* sender, int controlEvent);

    QOXEquipment* getEquipment() const { return _equipment; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfEquipmentButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    using QOXEquipmentIconObserver::longTappedIcon;
    using QOXEquipmentIconObserver::tappedIcon;
    using QOXUnitIconObserver::longTappedIcon;
    using QOXUnitIconObserver::tappedIcon;

    // A plain unit icon.
    QOXUnitIcon* unitIconToCreation() override;
    void tappedIcon(QOXUnitIcon* icon) override;
    // A plain equipment icon.
    QOXEquipmentIcon* equipmentIconToCreation() override;
    void tappedIcon(QOXEquipmentIcon* icon) override;
    // A long tap on the equipment icon does nothing here.
    void longTappedIcon(QOXEquipmentIcon* icon) override;

    virtual QOXUnit* getUnit() const { return _unit.get(); }
    virtual QOXUnitIcon* getUnitIcon() const;
    virtual QOXEquipmentParamNodeObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXEquipmentParamNodeObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getEqIcon() const { return _eqIcon.get(); }
    virtual void setEqIcon(engine::Sprite* sprite) { _eqIcon = sprite; }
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
    virtual engine::Label* getSpHp() const { return _spStats[0].get(); }
    virtual void setSpHp(engine::Label* label) { _spStats[0] = label; }
    virtual engine::Label* getSpAtk() const { return _spStats[1].get(); }
    virtual void setSpAtk(engine::Label* label) { _spStats[1] = label; }
    virtual engine::Label* getSpDef() const { return _spStats[2].get(); }
    virtual void setSpDef(engine::Label* label) { _spStats[2] = label; }
    virtual engine::Label* getSpRe() const { return _spStats[3].get(); }
    virtual void setSpRe(engine::Label* label) { _spStats[3] = label; }
    virtual engine::Label* getSpSpd() const { return _spStats[4].get(); }
    virtual void setSpSpd(engine::Label* label) { _spStats[4] = label; }
    virtual engine::Node* getSpParamNode() const { return _spParamNode.get(); }
    virtual void setSpParamNode(engine::Node* node) { _spParamNode = node; }
    virtual engine::ControlButton* getEqButton() const { return _eqButton.get(); }
    virtual void setEqButton(engine::ControlButton* button) { _eqButton = button; }

    std::string getDumpClassName() const override { return "QOXEquipmentParamNode"; }

private:
    QOXEquipment* _equipment = nullptr;
    engine::RefPtr<QOXUnit> _unit;
    engine::RefPtr<QOXUnitIcon> _unitIcon;
    QOXEquipmentParamNodeObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _eqIcon;
    engine::RefPtr<engine::Label> _eqName;
    // Hp, Atk, Def, Re, Spd, of the normal and of the dedicated bonuses.
    engine::RefPtr<engine::Label> _stats[kStatCount];
    engine::RefPtr<engine::Label> _spStats[kStatCount];
    engine::RefPtr<engine::Node> _spParamNode;
    engine::RefPtr<engine::ControlButton> _eqButton;
    engine::RefPtr<QOXEquipmentIcon> _equipmentIcon;
};
