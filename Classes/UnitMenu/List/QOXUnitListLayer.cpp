/*
 * Adds two picker modes to the base unit list: one narrows the list to today's units, the other
 * opens a dialog of held materials. Mode changes arrive in updateModeType and taps on a unit in
 * manageSelectionOfUnit, which passes the modes it does not handle to the base class. The forced
 * filter doubles as the record that the today mode is on, so entering and leaving that mode must
 * set and clear it together with the forced sort and the sort button.
 */
#include "UnitMenu/List/QOXUnitListLayer.h"

#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Unit/QOXUnitMateListDialog.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "UnitMenu/List/QOXUnitListSelectLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"

QOXUnitListLayer::~QOXUnitListLayer() = default;

bool QOXUnitListLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    extraSortIds.push_back(kPartySortId);
    return true;
}

void QOXUnitListLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListSelectLayer* layer = QOXUnitListSelectLayer::createFromCcbi();
    if (layer != nullptr) {
        layer->setObserver(this);
    }
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListLayer::initHintDisplay()
{
    // The strip held so far goes in with the call, and the returned one takes its place.
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

void QOXUnitListLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    if (mode == kModeToday) {
        selectedUnitWithDetail(unit, icon, mode);
        return;
    }
    QOXUnitListBaseLayer::manageSelectionOfUnit(unit, icon, mode);
}

void QOXUnitListLayer::updateModeType(int mode)
{
    // Returns before the filter code, so opening the dialog during the today mode leaves the
    // forced filter and sort as they are.
    if (mode == kModeMateList) {
        showDialogOfMateLIst();
        return;
    }
    if (mode == kModeToday) {
        resetForceFilter();
        addForceFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::TODAY_GET));
        QOXUnitSortCondition* newestFirst = QOXUnitSortCondition::create();
        newestFirst->setSortPriority(kCreateDateSortId);
        newestFirst->setDescOrder(true);
        enableForceSort(newestFirst);
        updateSortAndFilter();
        if (QOXUnitListSelectBaseLayer* layer = getSelectLayer()) {
            layer->setEnabledSortButton(false);
        }
        return;
    }
    // Without a forced filter the today mode was not on, so a switch between the other modes skips
    // the refresh below.
    if (!hasSetForceFilter()) {
        return;
    }
    resetForceFilter();
    disableForceSort();
    updateSortAndFilter();
    if (QOXUnitListSelectBaseLayer* layer = getSelectLayer()) {
        layer->setEnabledSortButton(true);
    }
}

MenuItemImageWithTitle* QOXUnitListLayer::createMenuItem(const std::string& title, const std::string& image, int tag)
{
    MenuItemImageWithTitle* item = MenuItemImageWithTitle::create(image, image);
    if (item == nullptr) {
        return nullptr;
    }
    // The font size follows the design width: 28 stays 28 at 640 and becomes 42 at 960.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    item->setupLabel(title, kButtonFont, kButtonFontSize * scale);
    item->setTag(tag);
    return item;
}

void QOXUnitListLayer::showDialogOfMateLIst()
{
    KWScene* scene = pageScene();
    QOXUnitListDataSource* source = getDataSource();
    if (scene == nullptr || source == nullptr) {
        return;
    }
    QOXUnitMateListDialog* dialog = QOXUnitMateListDialog::createFromCcbi(kMateListFile);
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    if (dialog == nullptr || modal == nullptr) {
        return;
    }
    engine::Array* items = engine::Array::create();
    // If the button cannot be made, the dialog still opens, with an empty menu.
    if (MenuItemImageWithTitle* close = createMenuItem("Close", kCloseButtonImage, kCloseButtonTag)) {
        items->addObject(close);
    }
    dialog->setObserver(this);
    dialog->setToHandleTouchOnlyOnFrame(true);
    dialog->setupMenuItems(items);
    dialog->setEvoMates(source->getEvoMateNum(), source->getCommonEvoMates());
    dialog->setMixMateContainer(source->getMixMateContainer());
    dialog->update(source->getUnitContainer(), QOXUnitMateListDialog::kCategoryTraining);
    dialog->setTag(kMateListTag);
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kMateListBackgroundOpacity);
    modal->addContentsNode(dialog);
    scene->dismissAndDisplayModalLayer(modal);
}

void QOXUnitListLayer::selectedMenu(QOXDialog* /*dialog*/, engine::MenuItem* /*item*/)
{
    // The item needs no check because Close is the only one showDialogOfMateLIst puts in the menu.
    QOXPageLayer::playSEClick();
    dismissModalLayer();
}
