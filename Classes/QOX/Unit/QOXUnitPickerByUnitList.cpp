/*
 * Runs the unit list's picker, where one button row selects what an icon tap means. Reading the
 * layout creates the nodes and binds the members, then initSubLayers tags the buttons and starts
 * in the detail mode. From there a tap or a changeMode call moves the mode and the lit button
 * together. Icon creation is left to the base class.
 */
#include "QOX/Unit/QOXUnitPickerByUnitList.h"

#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnitPickerByUnitListLoader.h"
#include "QOX/Unit/QOXUnitPickerByUnitListSelectLoader.h"

namespace {

constexpr const char* kTag = "QOXUnitPickerByUnitList";

} // namespace

QOXUnitPickerByUnitList::~QOXUnitPickerByUnitList() = default;

QOXUnitPickerByUnitList* QOXUnitPickerByUnitList::createFromCcbi()
{
    // Two loaders are registered because the layout also names the touch-catching layer class;
    // each key has to match the class name used in the layout.
    return QOXPickerRows::readLayout<QOXUnitPickerByUnitList>(
        kLayoutFile, {{kLoaderName, QOXUnitPickerByUnitListLoader::create()},
                      {kSelectLoaderName, QOXUnitPickerByUnitListSelectLoader::create()}});
}

bool QOXUnitPickerByUnitList::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    // Reached when the base did not take the name; a member of another target is refused before
    // any binding.
    return target == this && QOXPickerModeMenu::bindMember(memberName, node, kTag, _modeSelectMenu,
                                                           {{"ItemDetail", &_itemDetail},
                                                            {"ItemLock", &_itemLock},
                                                            {"ItemLeader", &_itemLeader},
                                                            {"ItemToday", &_itemToday},
                                                            {"ItemMate", &_itemMate}});
}

engine::MenuItemHandler QOXUnitPickerByUnitList::onResolveMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName)
{
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

void QOXUnitPickerByUnitList::initSubLayers()
{
    QOXUnitPicker::initSubLayers();
    // Gives each button its mode number, which choose later reads from the tapped item.
    QOXPickerModeMenu::tagItems({{_itemDetail.get(), kTagDetail},
                                 {_itemLock.get(), kTagLock},
                                 {_itemLeader.get(), kTagLeader},
                                 {_itemToday.get(), kTagToday},
                                 {_itemMate.get(), kTagMate}});
    // The button is optional in the layout, but the mode below is set either way.
    if (_itemDetail) {
        _itemDetail->selected();
    }
    // Must name the same mode as the button lit above, since changeMode is not used for the start
    // state.
    setModeType(kTagDetail);
}

void QOXUnitPickerByUnitList::initIconTable(engine::Node* /*node*/)
{
    QOXPickerRows::attachTable(this, getIconList(), this, _modeSelectMenu.get());
}

void QOXUnitPickerByUnitList::changeMode(int mode)
{
    QOXPickerModeMenu::changeMode(this, _modeSelectMenu.get(), mode);
}

void QOXUnitPickerByUnitList::actionOfModeMenuItem(engine::Ref* sender)
{
    // The material tag is exempt from switching: in mode 102 a tap on tag 201 reaches the page and
    // the mode stays 102.
    QOXPickerModeMenu::choose(this, _modeSelectMenu.get(), sender, {kTagMate});
}
