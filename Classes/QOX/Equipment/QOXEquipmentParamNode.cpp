/*
 * Fills one equipment row from a record and passes taps on to the row's observer. The layout binds
 * labels, placeholder and button by name through onAssignMember, while init makes the unit and the
 * wearer icon in code. After that, update drives everything: it stores the record, makes the
 * equipment icon on first use, writes name and stats, then calls updateUnit and updateSpParam. The
 * tap handlers send the stored pointer later, so the record must live as long as the row shows it.
 */
#include "QOX/Equipment/QOXEquipmentParamNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentNameText.h"
#include "QOX/Equipment/QOXEquipmentParamNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentParamNodeObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Color.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXEquipmentParamNode";
// The dedicated status of equipment made for other units than the one in view.
constexpr int kDedicatedToOthers = 2;

} // namespace

// Takes itself off an icon only while it is still that icon's observer, so an icon since given to
// another observer keeps the new one.
QOXEquipmentParamNode::~QOXEquipmentParamNode()
{
    // The icons may outlive the panel in a parent that still holds them.
    if (_unitIcon && _unitIcon->getObserver() == this) {
        _unitIcon->setObserver(nullptr);
    }
    if (_equipmentIcon && _equipmentIcon->getObserver() == this) {
        _equipmentIcon->setObserver(nullptr);
    }
}

QOXEquipmentParamNode* QOXEquipmentParamNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXEquipmentParamNode>(
        kLayoutFile, kLoaderName, QOXEquipmentParamNodeLoader::create(), kTag, "no equipment panel from ");
}

bool QOXEquipmentParamNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    // Neither step can fail the init. When the unit or the icon is missing, updateUnit falls back
    // to the equip button, even for equipment that is worn.
    initUnit();
    initUnitIcon();
    return true;
}

void QOXEquipmentParamNode::initUnit()
{
    setUnit(QOXUnit::create(1));
}

void QOXEquipmentParamNode::initUnitIcon()
{
    QOXUnitIcon* icon = QOXUnitIcon::createDependingOnObserver(this);
    if (icon == nullptr) {
        return;
    }
    icon->setPositionX(kUnitIconX);
    icon->setContentSize(engine::Size(kUnitIconSize, kUnitIconSize));
    addChild(icon);
    _unitIcon = icon;
}

void QOXEquipmentParamNode::setUnit(QOXUnit* unit)
{
    _unit = unit;
}

QOXUnitIcon* QOXEquipmentParamNode::getUnitIcon() const
{
    return _unitIcon.get();
}

void QOXEquipmentParamNode::update(QOXEquipment* equipment)
{
    // Stored before the null check, so getEquipment() and the tap handlers give null for a cleared
    // panel, not the record before it.
    _equipment = equipment;
    if (equipment == nullptr) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const QOXEquipment::Master& master = equipment->getMaster();
    const QOXEquipment::Parameter& parameter = equipment->getParameter();
    if (QOXEquipmentIcon* icon = getOrCreateEquipmentIcon()) {
        QOXEquipmentIcon::DisplayControl control;
        // The wearer has a unit icon of its own in this row, so the equipment icon is told not to
        // show one too.
        control.displayUnitIcon = false;
        icon->update(equipment, "", control);
    }
    if (_eqName) {
        _eqName->setString(QOXEquipmentNameText::withLevel(master.name, parameter.level));
    }
    // The order must match the label slots bound in onAssignMember: slot 0 is Hp and slot 4 is
    // Spd. A swapped entry would put a value under the wrong label.
    const int values[kStatCount] = {parameter.hp, parameter.atk, parameter.def, parameter.re, parameter.spd};
    for (int i = 0; i < kStatCount; ++i) {
        QOXWidgetFill::showNumber(_stats[i].get(), values[i]);
    }
    updateUnit(parameter.m_card_id, parameter.in_deck, kUnitIconText);
    updateSpParam(equipment);
}

// Shows either the wearer icon or the equip button and sets the visibility of both each time,
// because a row may go from a worn record to an unworn one and back.
void QOXEquipmentParamNode::updateUnit(int wearerMasterId, int deckStatus, const std::string& text)
{
    // A wearer id of 0 or below means nobody wears the equipment.
    if (wearerMasterId <= 0 || !_unit || !_unitIcon) {
        if (_eqButton) {
            _eqButton->setVisible(true);
            _eqButton->setLocalZOrder(0);
        }
        if (_unitIcon) {
            _unitIcon->setVisible(false);
        }
        return;
    }
    QOXUnit* unit = _unit.get();
    // These two settings stay on the unit after the drawing, unlike the three marks below, which
    // are put back.
    unit->setHasStatus(true);
    unit->setDeckStatus(deckStatus);
    // The wearer icon shows no leader, lock or equip-target mark; the panel's unit keeps its own
    // flags for whoever reads them afterwards.
    const bool leader = unit->isLeader();
    const bool locked = unit->isLocked();
    const bool equipTarget = unit->isEquipTarget();
    // The marks are off only for the length of the icon's update call; anything that reads the
    // unit after it sees the saved values again.
    unit->setLeaderStatus(false);
    unit->setLockStatus(false);
    unit->setEquipTarget(false);
    // The icon returns to its original scale before it is redrawn, so a scale left from earlier
    // does not carry over to the new record.
    const engine::Vec2& scale = _unitIcon->getOriginalScale();
    _unitIcon->setScaleX(scale.x);
    _unitIcon->setScaleY(scale.y);
    _unitIcon->update(unit, text, wearerMasterId);
    unit->setLeaderStatus(leader);
    unit->setLockStatus(locked);
    unit->setEquipTarget(equipTarget);
    if (_eqButton) {
        _eqButton->setVisible(false);
    }
    _unitIcon->setVisible(true);
    _unitIcon->setLocalZOrder(0);
}

// A null record counts as not dedicated. The bonus node's visibility is set before the early
// return, so a reused row does not keep the bonuses of its last record on show.
void QOXEquipmentParamNode::updateSpParam(QOXEquipment* equipment)
{
    const bool dedicated = equipment != nullptr && equipment->isDedicated();
    if (_spParamNode) {
        _spParamNode->setVisible(dedicated);
    }
    if (!dedicated) {
        return;
    }
    const QOXEquipment::Parameter& parameter = equipment->getParameter();
    const int values[kStatCount] = {parameter.sp_hp, parameter.sp_atk, parameter.sp_def, parameter.sp_re,
                                    parameter.sp_spd};
    // Grey is for the one status kDedicatedToOthers; any other status of dedicated equipment gives
    // yellow.
    const engine::Color3B colour =
        equipment->getDedicatedStatus() == kDedicatedToOthers ? engine::Color3B::GRAY : engine::Color3B::YELLOW;
    for (int i = 0; i < kStatCount; ++i) {
        if (engine::Label* label = _spStats[i].get()) {
            // A bonus of 12 reads "(12)", and zero is written too, as "(0)".
            label->setString("(" + std::to_string(values[i]) + ")");
            label->setColor(colour);
        }
    }
}

// Swaps the layout's placeholder sprite for a real icon once, then returns that same icon. If the
// icon cannot be made, the placeholder stays and the next call tries again.
QOXEquipmentIcon* QOXEquipmentParamNode::getOrCreateEquipmentIcon()
{
    if (_equipmentIcon) {
        return _equipmentIcon.get();
    }
    engine::Node* parent = _eqIcon ? _eqIcon->getParent() : nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    QOXEquipmentIcon* icon = QOXEquipmentIcon::create();
    if (icon == nullptr) {
        return nullptr;
    }
    // The icon comes from the plain create(), so the panel sets itself as observer here to hear
    // its taps.
    icon->setObserver(this);
    icon->setPosition(_eqIcon->getPosition());
    icon->setAnchorPoint(_eqIcon->getAnchorPoint());
    parent->addChild(icon);
    // The placeholder may go only now, after its parent, position and anchor point have been used
    // for the new icon.
    _eqIcon->removeFromParent();
    _eqIcon.reset();
    _equipmentIcon = icon;
    return icon;
}

void QOXEquipmentParamNode::actionOfEquipmentButton(engine::Ref* /*sender*/, int /*controlEvent*/)
{
    if (_observer != nullptr) {
        _observer->tappedEquipmentButton(_equipment);
    }
}

QOXUnitIcon* QOXEquipmentParamNode::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

void QOXEquipmentParamNode::tappedIcon(QOXUnitIcon* /*icon*/)
{
    if (_observer != nullptr) {
        _observer->tappedUnitIcon(_equipment);
    }
}

QOXEquipmentIcon* QOXEquipmentParamNode::equipmentIconToCreation()
{
    return QOXEquipmentIcon::create();
}

void QOXEquipmentParamNode::tappedIcon(QOXEquipmentIcon* /*icon*/)
{
    if (_observer != nullptr) {
        _observer->tappedEquipmentIcon(_equipment);
    }
}

void QOXEquipmentParamNode::longTappedIcon(QOXEquipmentIcon* /*icon*/) {}

// The maps hold the addresses of the members, so a match by name fills the member itself. The slot
// numbers given here fix the stat order that update and updateSpParam rely on.
bool QOXEquipmentParamNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"EqIcon", &_eqIcon}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"EqName", &_eqName},   {"Hp", &_stats[0]},      {"Atk", &_stats[1]},     {"Def", &_stats[2]},
        {"Re", &_stats[3]},     {"Spd", &_stats[4]},     {"SpHp", &_spStats[0]},  {"SpAtk", &_spStats[1]},
        {"SpDef", &_spStats[2]}, {"SpRe", &_spStats[3]}, {"SpSpd", &_spStats[4]},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"SpParamNode", &_spParamNode}};
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {{"EqButton", &_eqButton}};
    return MemberBinding::bindListed(memberName, node, kTag, sprites, labels, nodes, buttons);
}

engine::MenuItemHandler QOXEquipmentParamNode::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                         const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEquipmentParamNode::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfEquipmentButton") {
        return {};
    }
    // The handler holds a plain pointer to the panel, so it may be called only while the panel
    // lives.
    return [this](engine::Ref* sender, int controlEvent) { actionOfEquipmentButton(sender, controlEvent); };
}
