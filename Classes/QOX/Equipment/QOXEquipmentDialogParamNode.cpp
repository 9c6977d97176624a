/*
 * Shows one equipment record in a panel and passes presses of its change button to an observer.
 * Loading the layout binds the parts through onAssignMember and the button's action through
 * onResolveControlSelector; update then fills the bound parts and remembers the record that a
 * later press reports. Record and observer are plain pointers, so both must stay alive while the
 * panel holds them, or be replaced through update and setObserver.
 */
#include "QOX/Equipment/QOXEquipmentDialogParamNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNodeObserver.h"
#include "QOX/Equipment/QOXEquipmentNameText.h"
#include "Resource/ResourcesManager.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXEquipmentDialogParamNode";
// Shown on equipment made for other units than the one in view.
constexpr int kDedicatedToOthers = 2;

} // namespace

QOXEquipmentDialogParamNode* QOXEquipmentDialogParamNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXEquipmentDialogParamNode>(
        kLayoutFile, kLoaderName, QOXEquipmentDialogParamNodeLoader::create(), kTag, "no equipment panel from ");
}

void QOXEquipmentDialogParamNode::update(QOXEquipment* equipment)
{
    // Stored before the null test, so that after a null update getEquipment and a button press
    // give null and not the former record.
    _equipment = equipment;
    if (equipment == nullptr) {
        setVisible(false);
        return;
    }
    // Brings the panel back when an earlier null record had hidden it.
    setVisible(true);
    const QOXEquipment::Master& master = equipment->getMaster();
    const QOXEquipment::Parameter& parameter = equipment->getParameter();
    // The layout sized the picture for the panel: only the texture changes.
    QOXWidgetFill::show(_eqIcon.get(), ResourcesManager::sharedManager()->getEquipmentIconFileNameByID(master.m_eq_id));
    if (_eqName) {
        _eqName->setString(QOXEquipmentNameText::withLevel(master.name, parameter.level));
    }
    // The order must match the indices of _stats, 0 for hp up to 4 for spd, which the label names
    // in onAssignMember and the getters rely on too.
    const int values[kStatCount] = {parameter.hp, parameter.atk, parameter.def, parameter.re, parameter.spd};
    for (int i = 0; i < kStatCount; ++i) {
        QOXWidgetFill::showNumber(_stats[i].get(), values[i]);
    }
    // The mark is the last thing filled, so leaving here skips nothing else.
    if (!_eqMark) {
        return;
    }
    // Hiding is needed as well as showing, because the panel can be filled again and would
    // otherwise keep the mark of the previous record.
    if (equipment->getDedicatedStatus() != kDedicatedToOthers) {
        _eqMark->setVisible(false);
        return;
    }
    // The picture depends on the category: 3 gives "phtml/img/qox/equipment/dedicated3_.png". It
    // is set before the mark is made visible.
    QOXWidgetFill::show(_eqMark.get(),
                        "phtml/img/qox/equipment/dedicated" + std::to_string(master.category) + "_.png");
    _eqMark->setVisible(true);
}

void QOXEquipmentDialogParamNode::setChangeButtonVisible(bool visible)
{
    // The two bars always get opposite visibility. Each part is tested by itself, so a layout that
    // lacks one still has the others switched.
    if (_shortBar) {
        _shortBar->setVisible(visible);
    }
    if (_longBar) {
        _longBar->setVisible(!visible);
    }
    if (_changeButton) {
        _changeButton->setVisible(visible);
        _changeButton->setEnabled(visible);
    }
}

void QOXEquipmentDialogParamNode::actionOfChangeButton(engine::Ref* /*sender*/, int /*controlEvent*/)
{
    if (_observer != nullptr) {
        _observer->tappedChangeButton(_equipment);
    }
}

bool QOXEquipmentDialogParamNode::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"EqIcon", &_eqIcon},
        {"EqMark", &_eqMark},
        {"ShortBar", &_shortBar},
        {"LongBar", &_longBar},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"EqName", &_eqName}, {"Hp", &_stats[0]}, {"Atk", &_stats[1]},
        {"Def", &_stats[2]},  {"Re", &_stats[3]}, {"Spd", &_stats[4]},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"ChangeButton", &_changeButton},
    };
    return MemberBinding::bindListed(memberName, node, kTag, sprites, labels, buttons);
}

engine::MenuItemHandler QOXEquipmentDialogParamNode::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                               const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEquipmentDialogParamNode::onResolveControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName)
{
    // Both the target and the name must match; otherwise the empty handler leaves the control
    // without an action from here.
    if (target != this || selectorName != "actionOfChangeButton") {
        return {};
    }
    // The handler holds a bare pointer to the panel, so it must not be called after the panel is
    // gone.
    return [this](engine::Ref* sender, int controlEvent) { actionOfChangeButton(sender, controlEvent); };
}
