/*
 * Shows one equipment's master data on a card. createFromCcbi reads the layout, which hands its
 * named nodes to onAssignMember to be kept in the members; update then writes the record's picture
 * and texts into the labels that were bound. update therefore belongs after the loading, and can
 * be called again to show another record.
 */
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentDetailLayerLoader.h"
#include "Resource/ResourcesManager.h"

#include <map>

namespace {

// The value is neither scaled nor clamped: 30 gives "30%" and 0 gives "0%".
std::string percent(int value)
{
    return std::to_string(value) + "%";
}

} // namespace

QOXEquipmentDetailLayer* QOXEquipmentDetailLayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEquipmentDetailLayer>(kLayoutFile, kLoaderName,
                                                                 QOXEquipmentDetailLayerLoader::create(), false);
}

bool QOXEquipmentDetailLayer::init()
{
    return CCBCustomLayer::init();
}

void QOXEquipmentDetailLayer::onEnter()
{
    CCBCustomLayer::onEnter();
}

void QOXEquipmentDetailLayer::update(QOXEquipment* equipment)
{
    // Leaves before the record is dereferenced; the card goes on showing what it showed before.
    if (equipment == nullptr) {
        return;
    }
    const QOXEquipment::Master& master = equipment->getMaster();
    QOXWidgetFill::show(_eqIcon.get(), ResourcesManager::sharedManager()->getEquipmentIconFileNameByID(master.m_eq_id));
    // Pairs each label with its finished text, so that one loop can do the null test for all
    // seven. A label the layout did not supply is simply passed over.
    const std::pair<engine::Label*, std::string> texts[] = {
        {_eqName.get(), master.name},
        {_description.get(), master.desc},
        {_poison.get(), percent(master.def_poison)},
        {_sleep.get(), percent(master.def_sleep)},
        {_paralysis.get(), percent(master.def_paralysis)},
        {_petrify.get(), percent(master.def_petrify)},
        {_silence.get(), percent(master.def_silence)},
    };
    for (const auto& [label, text] : texts) {
        if (label != nullptr) {
            label->setString(text);
        }
    }
}

bool QOXEquipmentDetailLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another target are refused, so they cannot replace this card's members.
    if (target != this) {
        return false;
    }
    // The values are the addresses of this object's own members, through which the binding stores
    // the node it is given.
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"EqIcon", &_eqIcon}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"EqName", &_eqName}, {"Description", &_description}, {"Poison", &_poison},  {"Sleep", &_sleep},
        {"Paralysis", &_paralysis}, {"Petrify", &_petrify},   {"Silence", &_silence},
    };
    return MemberBinding::bindListed(memberName, node, kLoaderName, sprites, labels);
}

engine::MenuItemHandler QOXEquipmentDetailLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                           const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEquipmentDetailLayer::onResolveControlSelector(engine::Ref* /*target*/,
                                                                         const std::string& /*selectorName*/)
{
    return {};
}
