/*
 * Builds the equipment page's unit picker from its layout and leaves the mode buttons' work to the
 * helpers it shares with other pickers. The menu bound while the layout is read is then used to
 * size the grid, light buttons and handle taps.
 */
#include "QOX/Unit/QOXUnitPickerByEquip.h"

#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnitPickerByEquipLoader.h"

namespace {

constexpr const char* kTag = "QOXUnitPickerByEquip";

} // namespace

QOXUnitPickerByEquip::~QOXUnitPickerByEquip() = default;

QOXUnitPickerByEquip* QOXUnitPickerByEquip::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXUnitPickerByEquip>(kLayoutFile,
                                                           {{kLoaderName, QOXUnitPickerByEquipLoader::create()}});
}

bool QOXUnitPickerByEquip::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // The base binds its own members first; the menu is considered only for names it refuses, and
    // only when this picker is the target.
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    return target == this && QOXPickerModeMenu::bindMember(memberName, node, kTag, _modeSelectMenu, {});
}

engine::MenuItemHandler QOXUnitPickerByEquip::onResolveMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

void QOXUnitPickerByEquip::initIconTable(engine::Node* /*node*/)
{
    // The menu must be bound by now, as its height is taken off the grid.
    QOXPickerRows::attachTable(this, getIconList(), this, _modeSelectMenu.get());
}

QOXUnitIcon* QOXUnitPickerByEquip::unitIconToCreation()
{
    return QOXPickerModeMenu::createIconWithTextMark();
}

void QOXUnitPickerByEquip::changeMode(int mode)
{
    QOXPickerModeMenu::changeMode(this, _modeSelectMenu.get(), mode);
}

void QOXUnitPickerByEquip::actionOfModeMenuItem(engine::Ref* sender)
{
    QOXPickerModeMenu::choose(this, _modeSelectMenu.get(), sender, {});
}
