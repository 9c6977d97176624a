/*
 * Shows one unit inside the profile card. The layout reader first binds the labels through
 * onAssignMember, onEnter then adds the icon, and update writes a unit's values into whatever is
 * there. An update that comes before onEnter therefore fills the labels but no icon. Taps travel
 * from the icon to this node and on to its observer, which is a plain pointer that its owner must
 * clear in time.
 */
#include "Profile/QOXProfileStatusNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Profile/QOXProfileStatusNodeLoader.h"
#include "Profile/QOXProfileStatusNodeObserver.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Color.h"
#include "engine/layout/AnimationManager.h"

#include <cstdlib>
#include <map>

namespace {

constexpr const char* kTag = "QOXProfileStatusNode";

// Text and colour are set together, so a label reused for another unit does not keep the colour of
// the last one. A label that the layout lacks arrives as null and is skipped.
void showStat(engine::Label* label, const std::string& text, const engine::Color3B& color)
{
    if (label == nullptr) {
        return;
    }
    label->setString(text);
    label->setColor(color);
}

// Equipment that adds to a stat lights the stat up.
const engine::Color3B& statColour(int equipmentTotal)
{
    return equipmentTotal != 0 ? engine::Color3B::YELLOW : engine::Color3B::WHITE;
}

// A bonus that takes away stands out.
const engine::Color3B& bonusColour(int equipmentTotal)
{
    return equipmentTotal < 0 ? engine::Color3B::RED : engine::Color3B::WHITE;
}

} // namespace

QOXProfileStatusNode* QOXProfileStatusNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXProfileStatusNode>(kLayoutFile, kLoaderName, QOXProfileStatusNodeLoader::create(),
                                                          kTag, "no profile status from ");
}

QOXProfileStatusNode::~QOXProfileStatusNode()
{
    // The icon is reference-counted and can outlive this node, so it must not go on pointing here.
    // An observer set by someone else is left alone.
    if (_icon && _icon->getObserver() == this) {
        _icon->setObserver(nullptr);
    }
    _observer = nullptr;
}

bool QOXProfileStatusNode::init()
{
    return engine::Node::init();
}

void QOXProfileStatusNode::onEnter()
{
    engine::Node::onEnter();
    // The node can enter more than once; without this test each entry would add another icon on
    // top.
    if (!_icon) {
        if (QOXUnitIcon* icon = QOXUnitIcon::createDependingOnObserver(this)) {
            _icon = icon;
            addChild(icon);
        }
    }
    if (engine::AnimationManager* manager = getCCBAnimationManager()) {
        manager->setDelegate(nullptr);
    }
}

bool QOXProfileStatusNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another target are refused, so they are not bound to this node's fields.
    if (target != this) {
        return false;
    }
    // Ties each layout name to the address of the field that receives it. A name must match the
    // layout's spelling exactly; a field left unbound stays null, and update passes over it.
    return MemberBinding::bindListed(memberName, node, kTag,
                                     std::map<std::string, engine::RefPtr<engine::Label>*>{
                                         {"UnitName", &_unitName},
                                         {"Hp", &_hp},
                                         {"Atk", &_atk},
                                         {"Re", &_re},
                                         {"Cost", &_cost},
                                         {"Def", &_def},
                                         {"Spd", &_spd},
                                         {"HpEQ", &_hpEQ},
                                         {"AtkEQ", &_atkEQ},
                                         {"ReEQ", &_reEQ},
                                         {"DefEQ", &_defEQ},
                                         {"SpdEQ", &_spdEQ},
                                     },
                                     std::map<std::string, engine::RefPtr<engine::Node>*>{{"IconNode", &_iconNode}});
}

engine::MenuItemHandler QOXProfileStatusNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXProfileStatusNode::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

QOXUnitIcon* QOXProfileStatusNode::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

void QOXProfileStatusNode::tappedIcon(QOXUnitIcon*)
{
    // The icon is not passed on, since there is one unit here and the observer knows which it is.
    if (_observer != nullptr) {
        _observer->selectedUnit();
    }
}

void QOXProfileStatusNode::longTappedIcon(QOXUnitIcon*)
{
    if (_observer != nullptr) {
        _observer->selectedUnitWithLongTouch();
    }
}

QOXUnitIcon* QOXProfileStatusNode::getIcon() const
{
    return _icon.get();
}

engine::AnimationManager* QOXProfileStatusNode::getCCBAnimationManager() const
{
    return engine::AnimationManager::getFromNode(this);
}

std::string QOXProfileStatusNode::signedText(int value)
{
    // std::to_string writes no plus sign, so it is put in front: 12 becomes "+12".
    if (value > 0) {
        return "+" + std::to_string(value);
    }
    if (value < 0) {
        // Through long long, so the smallest int has a magnitude too.
        return "-" + std::to_string(std::llabs(static_cast<long long>(value)));
    }
    return "0";
}

void QOXProfileStatusNode::update(QOXUnit* unit)
{
    // The unit shown before stays on display.
    if (unit == nullptr) {
        return;
    }
    const QOXUnit::Parameter& stats = unit->getParameter();
    if (_unitName) {
        _unitName->setString(unit->getMaster().name);
    }
    showStat(_cost.get(), std::to_string(stats.cost), engine::Color3B::WHITE);

    // In these five lines the bonus only picks the colour and is not added to the number. A unit
    // with 120 hp and a bonus of 12 shows "120" in yellow here and "+12" in white in the bonus
    // label below.
    const QOXEquipment::Parameter bonus = unit->getEquipmentTotalParam();
    showStat(_hp.get(), std::to_string(stats.hp), statColour(bonus.hp));
    showStat(_atk.get(), std::to_string(stats.atk), statColour(bonus.atk));
    showStat(_def.get(), std::to_string(stats.def), statColour(bonus.def));
    showStat(_re.get(), std::to_string(stats.re), statColour(bonus.re));
    showStat(_spd.get(), std::to_string(stats.spd), statColour(bonus.spd));

    if (_icon) {
        if (_iconNode) {
            // The icon is a child of this node and not of IconNode, which merely marks the place.
            // Taking over the position unchanged is right as long as IconNode sits directly under
            // this node too.
            _icon->setPosition(_iconNode->getPosition());
        }
        _icon->update(unit, unit->getUnitInfoBySortType(kIconSortType));
        // Comes after the icon's own update, so it has the last word on the frame.
        _icon->setLeaderFrameVisible(false);
    }

    const char* timeline = kDefaultTimeline;
    if (unit->isEquipped()) {
        timeline = kEquippedTimeline;
        showStat(_hpEQ.get(), signedText(bonus.hp), bonusColour(bonus.hp));
        showStat(_atkEQ.get(), signedText(bonus.atk), bonusColour(bonus.atk));
        showStat(_defEQ.get(), signedText(bonus.def), bonusColour(bonus.def));
        showStat(_reEQ.get(), signedText(bonus.re), bonusColour(bonus.re));
        showStat(_spdEQ.get(), signedText(bonus.spd), bonusColour(bonus.spd));
    }
    // Started last, when the labels already hold this unit's texts. A node without a manager keeps
    // the texts and plays nothing.
    if (engine::AnimationManager* manager = getCCBAnimationManager()) {
        manager->runAnimationsForSequenceNamed(timeline);
    }
}
