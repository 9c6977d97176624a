/*
 * Wires a layout-built picker to the shared QOXPickerRows and QOXPickerModeMenu helpers. Nodes
 * arrive by name through onAssignMember and the tap handler is looked up by name too.
 * initSubLayers then tags the bound buttons, so it has to run after the binding. A tap passes on
 * the button's tag, and nothing here sets a mode.
 */
#include "QOX/Unit/QOXUnitPickerByEquipUnit.h"

#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnitPickerByEquipUnitLoader.h"

namespace {

constexpr const char* kTag = "QOXUnitPickerByEquipUnit";

} // namespace

QOXUnitPickerByEquipUnit::~QOXUnitPickerByEquipUnit() = default;

QOXUnitPickerByEquipUnit* QOXUnitPickerByEquipUnit::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXUnitPickerByEquipUnit>(
        kLayoutFile, {{kLoaderName, QOXUnitPickerByEquipUnitLoader::create()}});
}

bool QOXUnitPickerByEquipUnit::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // The base gets each name first, so one it claims never reaches the mode menu binding.
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    // A member meant for another target fails this check and returns false without being bound.
    return target == this && QOXPickerModeMenu::bindMember(memberName, node, kTag, _modeSelectMenu,
                                                           {{"ItemWeapon", &_itemWeapon},
                                                            {"ItemArmor", &_itemArmor},
                                                            {"ItemAccessory", &_itemAccessory},
                                                            {"ItemAll", &_itemAll}});
}

engine::MenuItemHandler QOXUnitPickerByEquipUnit::onResolveMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName)
{
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

void QOXUnitPickerByEquipUnit::initSubLayers()
{
    QOXUnitPicker::initSubLayers();
    // Runs on whatever the layout bound; no button is lit here because the page decides which one
    // is.
    QOXPickerModeMenu::tagItems({{_itemWeapon.get(), kTagWeapon},
                                 {_itemArmor.get(), kTagArmor},
                                 {_itemAccessory.get(), kTagAccessory},
                                 {_itemAll.get(), kTagAll}});
}

void QOXUnitPickerByEquipUnit::initIconTable(engine::Node* /*node*/)
{
    // The node argument is ignored; the menu goes along so that its height can be left out of the
    // grid.
    QOXPickerRows::attachTable(this, getIconList(), this, _modeSelectMenu.get());
}

QOXUnitIcon* QOXUnitPickerByEquipUnit::unitIconToCreation()
{
    return QOXPickerModeMenu::createIconWithTextMark();
}

void QOXUnitPickerByEquipUnit::actionOfModeMenuItem(engine::Ref* sender)
{
    QOXPickerModeMenu::report(this, sender);
}
