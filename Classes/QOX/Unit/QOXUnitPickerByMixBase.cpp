/*
 * Runs a picker with three filter buttons, each of which is also a mode. Members are bound while
 * the layout is read, and initSubLayers needs them in place to tag the buttons and light the first
 * one. After that, taps and changeMode calls both go through QOXPickerModeMenu, which keeps the
 * menu and the stored mode in step.
 */
#include "QOX/Unit/QOXUnitPickerByMixBase.h"

#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnitPickerByMixBaseLoader.h"

namespace {

constexpr const char* kTag = "QOXUnitPickerByMixBase";

} // namespace

QOXUnitPickerByMixBase::~QOXUnitPickerByMixBase() = default;

QOXUnitPickerByMixBase* QOXUnitPickerByMixBase::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXUnitPickerByMixBase>(kLayoutFile,
                                                             {{kLoaderName, QOXUnitPickerByMixBaseLoader::create()}});
}

bool QOXUnitPickerByMixBase::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Base names win; the buttons below are tried when the base does not take the name.
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    return target == this &&
           QOXPickerModeMenu::bindMember(
               memberName, node, kTag, _modeSelectMenu,
               {{"ItemAll", &_itemAll}, {"ItemEqualLvMax", &_itemEqualLvMax}, {"ItemOtherLvMax", &_itemOtherLvMax}});
}

engine::MenuItemHandler QOXUnitPickerByMixBase::onResolveMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

void QOXUnitPickerByMixBase::initSubLayers()
{
    QOXUnitPicker::initSubLayers();
    // The tags are the mode numbers a tap yields, so they are given here in code and do not rely
    // on the layout.
    QOXPickerModeMenu::tagItems(
        {{_itemAll.get(), kTagAll}, {_itemEqualLvMax.get(), kTagEqualLvMax}, {_itemOtherLvMax.get(), kTagOtherLvMax}});
    // The button may be missing from the layout, in which case the mode is set with nothing lit
    // here.
    if (_itemAll) {
        _itemAll->selected();
    }
    setModeType(kTagAll);
}

void QOXUnitPickerByMixBase::initIconTable(engine::Node* /*node*/)
{
    QOXPickerRows::attachTable(this, getIconList(), this, _modeSelectMenu.get());
}

QOXUnitIcon* QOXUnitPickerByMixBase::unitIconToCreation()
{
    return QOXPickerModeMenu::createIconWithTextMark();
}

void QOXUnitPickerByMixBase::changeMode(int mode)
{
    QOXPickerModeMenu::changeMode(this, _modeSelectMenu.get(), mode);
}

void QOXUnitPickerByMixBase::actionOfModeMenuItem(engine::Ref* sender)
{
    // The empty list means no button is exempt from switching: in mode 100 a tap on tag 200 makes
    // the mode 200.
    QOXPickerModeMenu::choose(this, _modeSelectMenu.get(), sender, {});
}
