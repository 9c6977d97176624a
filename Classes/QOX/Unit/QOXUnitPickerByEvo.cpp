/*
 * Runs a picker whose mode and lit button change together. The layout fills the menu and button
 * members, then initSubLayers tags the buttons and sets the start state. Later changes come either
 * from a tap through actionOfModeMenuItem or from a direct changeMode call, and both work on the
 * same menu and the mode kept by the base class.
 */
#include "QOX/Unit/QOXUnitPickerByEvo.h"

#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnitPickerByEvoLoader.h"

namespace {

constexpr const char* kTag = "QOXUnitPickerByEvo";

} // namespace

QOXUnitPickerByEvo::~QOXUnitPickerByEvo() = default;

QOXUnitPickerByEvo* QOXUnitPickerByEvo::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXUnitPickerByEvo>(kLayoutFile,
                                                         {{kLoaderName, QOXUnitPickerByEvoLoader::create()}});
}

bool QOXUnitPickerByEvo::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    // The short-circuit keeps members of other targets away from these fields.
    return target == this && QOXPickerModeMenu::bindMember(memberName, node, kTag, _modeSelectMenu,
                                                           {{"ItemAll", &_itemAll},
                                                            {"ItemPossible", &_itemPossible},
                                                            {"ItemImpossible", &_itemImpossible},
                                                            {"ItemEvent", &_itemEvent},
                                                            {"ItemMate", &_itemMate}});
}

engine::MenuItemHandler QOXUnitPickerByEvo::onResolveMenuItemSelector(engine::Ref* target,
                                                                      const std::string& selectorName)
{
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

void QOXUnitPickerByEvo::initSubLayers()
{
    QOXUnitPicker::initSubLayers();
    // Tags double as mode values, so they must be set before a tap can be turned into a mode.
    QOXPickerModeMenu::tagItems({{_itemAll.get(), kTagAll},
                                 {_itemPossible.get(), kTagPossible},
                                 {_itemImpossible.get(), kTagImpossible},
                                 {_itemEvent.get(), kTagEvent},
                                 {_itemMate.get(), kTagMate}});
    // A layout without this button leaves the pointer empty; the start mode is still set below.
    if (_itemAll) {
        _itemAll->selected();
    }
    // The start state does not go through changeMode, so the button is lit by hand above. Another
    // start mode needs both places changed.
    setModeType(kTagAll);
}

void QOXUnitPickerByEvo::initIconTable(engine::Node* /*node*/)
{
    QOXPickerRows::attachTable(this, getIconList(), this, _modeSelectMenu.get());
}

QOXUnitIcon* QOXUnitPickerByEvo::unitIconToCreation()
{
    return QOXPickerModeMenu::createIconWithTextMark();
}

void QOXUnitPickerByEvo::changeMode(int mode)
{
    QOXPickerModeMenu::changeMode(this, _modeSelectMenu.get(), mode);
}

void QOXUnitPickerByEvo::actionOfModeMenuItem(engine::Ref* sender)
{
    // Tags in the list are reported without becoming the mode: in mode 200 a tap on tag 201
    // switches to 201, while a tap on 203 leaves it at 200.
    QOXPickerModeMenu::choose(this, _modeSelectMenu.get(), sender, {kTagMate});
}
