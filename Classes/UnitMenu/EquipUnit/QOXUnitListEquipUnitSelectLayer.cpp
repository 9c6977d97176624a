/*
 * Turns a press on one of the picker's four buttons into a confirmed release command.
 * updateModeType maps the button tag to a category, keeps it in _releaseCategory and shows the
 * question. selectedMenu reads that field back on Yes, because the dialog's answer brings only the
 * pressed item, so the field must not change while the question is open. The request itself is
 * left to the observer.
 */
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitSelectLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitPickerByEquipUnit.h"
#include "QOX/Unit/QOXUnitPickerByEquipUnitLoader.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitSelectLayerLoader.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"
#include "UnitMenu/List/QOXUnitListLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/ui/MenuItem.h"

#include <utility>

namespace {

constexpr const char* kTag = "QOXUnitListEquipUnitSelectLayer";

} // namespace

QOXUnitListEquipUnitSelectLayer::~QOXUnitListEquipUnitSelectLayer()
{
    _observer = nullptr;
}

QOXUnitListEquipUnitSelectLayer* QOXUnitListEquipUnitSelectLayer::createFromCcbi()
{
    return readSelectLayout<QOXUnitListEquipUnitSelectLayer>(
        kLayoutFile, kLoaderName, QOXUnitListEquipUnitSelectLayerLoader::create(),
        {{QOXUnitPickerByEquipUnit::kLoaderName, QOXUnitPickerByEquipUnitLoader::create()}});
}

bool QOXUnitListEquipUnitSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node)
{
    // The base looks first, so a name it binds never reaches the check below.
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target == this && memberName == "UnitCountLabel") {
        // The name counts as handled even when the node is of the wrong kind and the label ends up
        // empty.
        MemberBinding::bindOrClear(_unitCountLabel, node, kTag, memberName);
        return true;
    }
    return false;
}

void QOXUnitListEquipUnitSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    setPickerLineHeights(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight);
}

void QOXUnitListEquipUnitSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    // A null source still goes to the base, but the count label keeps its last text.
    if (dataSource != nullptr) {
        updateUnitCount(dataSource->getHasCount(), dataSource->getAllCount());
    }
}

void QOXUnitListEquipUnitSelectLayer::updateUnitCount(int has, int all)
{
    writeUnitCount(_unitCountLabel.get(), has, all);
}

// ---- release commands ----------------------------------------------------------------------

int QOXUnitListEquipUnitSelectLayer::releaseCategoryOf(int tag)
{
    // This switch and the one in releaseTextOf must know the same tags. A tag with a category but
    // no text would ask "All Units' will be removed."
    switch (tag) {
    case QOXUnitPickerByEquipUnit::kTagWeapon:
        return kReleaseWeapon;
    case QOXUnitPickerByEquipUnit::kTagArmor:
        return kReleaseArmor;
    case QOXUnitPickerByEquipUnit::kTagAccessory:
        return kReleaseAccessory;
    case QOXUnitPickerByEquipUnit::kTagAll:
        return kReleaseAll;
    default:
        return kReleaseNone;
    }
}

std::string QOXUnitListEquipUnitSelectLayer::releaseTextOf(int tag)
{
    // Each text starts with a space because releaseMessageOf joins it straight onto "All Units'":
    // the armour tag gives "All Units' Armor will be removed."
    switch (tag) {
    case QOXUnitPickerByEquipUnit::kTagWeapon:
        return " Weapons";
    case QOXUnitPickerByEquipUnit::kTagArmor:
        return " Armor";
    case QOXUnitPickerByEquipUnit::kTagAccessory:
        return " Accessories";
    case QOXUnitPickerByEquipUnit::kTagAll:
        return " Equipment";
    default:
        return "";
    }
}

std::string QOXUnitListEquipUnitSelectLayer::releaseMessageOf(int tag)
{
    return "All Units'" + releaseTextOf(tag) + " will be removed.\nContinue?";
}

void QOXUnitListEquipUnitSelectLayer::updateModeType(int tag)
{
    // Stored before the dialog opens, as selectedMenu needs it later. If showDialog returns
    // without showing anything, the category stays set until the next button press.
    _releaseCategory = releaseCategoryOf(tag);
    if (_releaseCategory == kReleaseNone) {
        return;
    }
    showDialog(releaseMessageOf(tag));
}

void QOXUnitListEquipUnitSelectLayer::showDialog(const std::string& text)
{
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene == nullptr) {
        return;
    }
    engine::Array* items = engine::Array::create();
    // Only the first pair names its type, and the second takes it from there. An item that cannot
    // be made is left out, so the dialog can open with fewer buttons.
    for (const auto& [title, tag] : {std::pair<const char*, int>{"Yes", kYesTag}, {"Cancel", kCancelTag}}) {
        if (MenuItemImageWithTitle* item = generateMenuItemImage(title, tag)) {
            items->addObject(item);
        }
    }
    // Passing this layer as the observer is what brings the pressed item back to selectedMenu.
    QOXInfoDialog* dialog = QOXDialogParts::makeInfoDialog(kDialogFile, this, text, items);
    if (dialog == nullptr) {
        return;
    }
    dialog->setTag(kDialogTag);
    QOXDialogParts::showInPlaceOfModal(scene, dialog, kDialogBackgroundOpacity);
}

MenuItemImageWithTitle* QOXUnitListEquipUnitSelectLayer::generateMenuItemImage(const std::string& title, int tag)
{
    if (title.empty()) {
        return nullptr;
    }
    const char* image = tag == kYesTag ? kYesImage : tag == kCancelTag ? kCancelImage : "";
    return QOXUnitListLayer::createMenuItem(title, image, tag);
}

void QOXUnitListEquipUnitSelectLayer::selectedMenu(QOXInfoDialog* /*dialog*/, engine::MenuItem* item)
{
    // Dismissing first closes the question even for a null item or an unknown tag. It also comes
    // before the observer call, so a modal opened by the observer would not be the one dismissed.
    QOXDialogParts::dismissRunningModal();
    if (item == nullptr) {
        return;
    }
    if (item->getTag() == kYesTag) {
        QOXPageLayer::playSEClick();
        // If the accessories button was pressed, updateModeType kept 3, and 3 is what the page
        // gets here. Without an observer, Yes only closes the dialog with the click sound.
        if (_observer != nullptr) {
            _observer->setConnectionByBothDirection(this, _releaseCategory);
        }
    } else if (item->getTag() == kCancelTag) {
        QOXPageLayer::playSECancel();
    }
}
