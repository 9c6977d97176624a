/*
 * Turns three toggle buttons into automatic modes and passes each accepted tap to the observer as
 * one call. A button carries its mode as its tag: the tag is compared with the current mode, picks
 * the callback and decides which button is lit. The tags therefore have to be in place before
 * initSubLayers sets the first mode.
 */
#include "UnitMenu/Sell/QOXUnitPickerBySellList.h"

#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellListLoader.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellListObserver.h"

namespace {

constexpr const char* kTag = "QOXUnitPickerBySellList";

} // namespace

QOXUnitPickerBySellList::~QOXUnitPickerBySellList()
{
    _sellListObserver = nullptr;
}

QOXUnitPickerBySellList* QOXUnitPickerBySellList::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXUnitPickerBySellList>(kLayoutFile,
                                                              {{kLoaderName, QOXUnitPickerBySellListLoader::create()}});
}

bool QOXUnitPickerBySellList::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    // Reached only for names the base did not bind, and the target check keeps another node's
    // members out.
    return target == this && QOXPickerModeMenu::bindMember(memberName, node, kTag, _modeSelectMenu,
                                                           {{"ItemSellMaterial", &_itemSellMaterial},
                                                            {"ItemRare1", &_itemRare1},
                                                            {"ItemRare2", &_itemRare2}});
}

engine::MenuItemHandler QOXUnitPickerBySellList::onResolveMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName)
{
    if (engine::MenuItemHandler handler = QOXUnitPicker::onResolveMenuItemSelector(target, selectorName)) {
        return handler;
    }
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

void QOXUnitPickerBySellList::initSubLayers()
{
    QOXUnitPicker::initSubLayers();
    QOXPickerModeMenu::tagItems({{_itemSellMaterial.get(), kModeSellMaterial},
                                 {_itemRare1.get(), kModeRare1},
                                 {_itemRare2.get(), kModeRare2}});
    setModeType(kModeManual);
}

void QOXUnitPickerBySellList::initIconTable(engine::Node* /*node*/)
{
    QOXPickerRows::attachTable(this, getIconList(), this, _modeSelectMenu.get());
}

void QOXUnitPickerBySellList::setModeType(int mode)
{
    QOXUnitPicker::setModeType(mode);
    for (engine::MenuItemImage* item : {_itemSellMaterial.get(), _itemRare1.get(), _itemRare2.get()}) {
        // A button the layout did not supply is skipped, and the others still follow the mode.
        if (item == nullptr) {
            continue;
        }
        if (item->getTag() == mode) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}

void QOXUnitPickerBySellList::actionOfModeMenuItem(engine::Ref* sender)
{
    int tag = 0;
    if (!QOXPickerModeMenu::tagOfSender(sender, tag)) {
        return;
    }
    // A call through a pointer to a virtual member still dispatches, so the observer's override
    // runs and not the empty default.
    void (QOXUnitPickerBySellListObserver::*call)() = nullptr;
    int mode = tag;
    // Tested first, because the lit button's tag would also match a case below. In mode 201, a tap
    // on tag 201 gives mode 104 and the cancel call, while a tap on tag 202 gives mode 202 and the
    // rarity 2 call.
    if (tag == getModeType()) {
        mode = kModeManual;
        call = &QOXUnitPickerBySellListObserver::cancelAutomaticSelection;
    } else if (tag == kModeRare1) {
        call = &QOXUnitPickerBySellListObserver::choseRare1InAutomatic;
    } else if (tag == kModeRare2) {
        call = &QOXUnitPickerBySellListObserver::choseRare2InAutomatic;
    } else if (tag == kModeSellMaterial) {
        call = &QOXUnitPickerBySellListObserver::choseMaterialInAutomatic;
    } else {
        // An unknown tag leaves before the sound, the mode and the observer are touched.
        return;
    }
    QOXPageLayer::playSEClick();
    setModeType(mode);
    if (_sellListObserver != nullptr) {
        (_sellListObserver->*call)();
    }
}
