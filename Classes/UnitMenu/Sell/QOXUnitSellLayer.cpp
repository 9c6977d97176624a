/*
 * Runs the sell page from requesting the list to posting the chosen units. The selection lives in
 * the data source's selector: taps, automatic choices and resets change it there, and the board is
 * counted again from it. The decision button opens a confirmation dialog, whose sell callback
 * posts the selected ids. A finished sale either follows a redirect or requests the list again,
 * and the new list's arrival clears the selection.
 */
#include "UnitMenu/Sell/QOXUnitSellLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainerCalculator.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitFilterMaterialType.h"
#include "QOX/Unit/QOXUnitFilterRare.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "UnitMenu/Sell/QOXSellDialog.h"
#include "UnitMenu/Sell/QOXSellListDataSource.h"
#include "UnitMenu/Sell/QOXSellListSelectLayer.h"
#include "UnitMenu/Sell/QOXUnitIconSellInfo.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellList.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"

#include <string>

namespace {

KWScene* runningScene()
{
    // Null when nothing runs or the scene is of another class, so callers test the result.
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

// A running scene that shows no modal layer yet: one dialog or alert at a time.
KWScene* sceneFreeForModal()
{
    KWScene* scene = runningScene();
    return scene != nullptr && scene->getDisplayedModalLayer() == nullptr ? scene : nullptr;
}

} // namespace

QOXUnitSellLayer::~QOXUnitSellLayer()
{
    // The layer and the picker keep plain pointers to this page and could be retained beyond it,
    // so both pointers are cleared here.
    if (QOXSellListSelectLayer* layer = getSellSelectLayer()) {
        layer->setObserver(nullptr);
        layer->setSellListObserver(nullptr);
    }
}

bool QOXUnitSellLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    disabledFilterMenus.push_back(kFilterMenuLocked);
    return true;
}

void QOXUnitSellLayer::initDataSource()
{
    if (QOXSellListDataSource* dataSource = QOXSellListDataSource::create()) {
        setDataSource(dataSource);
    }
}

void QOXUnitSellLayer::initSelectLayer(engine::Node* parent)
{
    QOXSellListSelectLayer* layer = QOXSellListSelectLayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    // Both observers are set before the layer is adopted, so an icon drawn during adoption would
    // already reach onUpdateUnitIcon and get its price.
    layer->setObserver(this);
    layer->setSellListObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitSellLayer::initHintDisplay()
{
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

void QOXUnitSellLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathSellList;
    // handleSuccess tells a list reply from a sale reply by this tag.
    param.tag = kTagUnitList;
}

QOXSellListDataSource* QOXUnitSellLayer::getSellDataSource() const
{
    return getDataSource<QOXSellListDataSource>();
}

QOXSellListSelectLayer* QOXUnitSellLayer::getSellSelectLayer() const
{
    // Null until initSelectLayer has succeeded, so each caller has to test it.
    return dynamic_cast<QOXSellListSelectLayer*>(getSelectLayer());
}

QOXUnitPickerBySellList* QOXUnitSellLayer::getSellPicker() const
{
    QOXUnitListSelectBaseLayer* layer = getSelectLayer();
    return layer != nullptr ? dynamic_cast<QOXUnitPickerBySellList*>(layer->getPicker()) : nullptr;
}

// ---- the list ------------------------------------------------------------------------------

void QOXUnitSellLayer::setup(KWJSON* json)
{
    QOXUnitListBaseLayer::setup(json);
    updateSelectionInfo();
}

void QOXUnitSellLayer::updateUnitList()
{
    QOXUnitListBaseLayer::updateUnitList();
    updateSelectionInfo();
}

void QOXUnitSellLayer::updateUnitIcons(engine::Array* units)
{
    QOXUnitListBaseLayer::updateUnitIcons(units);
    if (units != nullptr) {
        for (engine::Ref* object : *units) {
            auto* unit = dynamic_cast<QOXUnit*>(object);
            // A unit with no icon at the moment is skipped; its price is written when its row is
            // drawn and onUpdateUnitIcon is called.
            if (QOXUnitIcon* icon = iconOfUnit(unit)) {
                updateUnitSellPoint(unit, icon);
            }
        }
    }
    // Runs for a null array too, so the board is brought up to date even when no icon was named.
    updateSelectionInfo();
}

void QOXUnitSellLayer::updateSelectionInfo()
{
    QOXSellListSelectLayer* layer = getSellSelectLayer();
    QOXUnitListDataSource* dataSource = getDataSource();
    if (layer == nullptr || dataSource == nullptr) {
        return;
    }
    // The figures are read afresh and not adjusted, so an extra call does no more than write them
    // again. A missing selector counts as 0 chosen and a missing calculator as 0 Silver, while the
    // limit still comes from the data source.
    QOXUnitContainerSelector* selector = dataSource->getUnitSelector();
    QOXUnitContainerCalculator* calculator = dataSource->getUnitCalculator();
    layer->updateUnitSelection(selector != nullptr ? selector->countSelected() : 0,
                               dataSource->getMultiSelectionCount(),
                               calculator != nullptr ? calculator->calcSellPointInSelected() : 0);
}

void QOXUnitSellLayer::onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon)
{
    updateUnitSellPoint(unit, icon);
}

void QOXUnitSellLayer::updateUnitSellPoint(QOXUnit* unit, QOXUnitIcon* icon)
{
    if (icon == nullptr) {
        return;
    }
    // A null unit gives an empty text, so a reused icon does not keep the price of the unit it
    // showed before.
    const std::string text = unit != nullptr ? std::to_string(unit->getMaster().sell_point) : std::string();
    // An existing badge gets new text only; its colour is left to the select layer, which changes
    // it as the icon is greyed or restored.
    if (auto* badge = dynamic_cast<QOXUnitIconSellInfo*>(icon->getCustomInfo())) {
        badge->setup(icon->getContentSize(), text);
        return;
    }
    QOXUnitIconSellInfo* badge = QOXUnitIconSellInfo::create();
    if (badge == nullptr) {
        return;
    }
    badge->setup(icon->getContentSize(), text);
    icon->setCustomInfo(badge);
    badge->setLocalZOrder(kSellInfoZOrder);
    // A badge made for an icon that is greyed already takes the grey at once.
    if (icon->isGrayout()) {
        // The select layer greys a row before it reports the icons, so at that time this badge did
        // not exist to be coloured. The call has to follow setup, because without a label the
        // colour is dropped.
        badge->setSellPointColor(QOXSellListSelectLayer::kGreyedPriceColour);
    }
}

// ---- choosing units ------------------------------------------------------------------------

void QOXUnitSellLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    QOXUnitListBaseLayer::manageSelectionOfUnit(unit, icon, mode);
    // With an automatic button lit, a tap still goes through multi-selection, so the player can
    // alter the automatic choice by hand. Mode 104 is left to the base.
    if (mode == QOXUnitPickerBySellList::kModeSellMaterial || mode == QOXUnitPickerBySellList::kModeRare1 ||
        mode == QOXUnitPickerBySellList::kModeRare2) {
        selectedUnitWithMultiSelection(unit, icon, mode);
    }
}

void QOXUnitSellLayer::selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    // Greying only shows that a unit cannot be sold; this check keeps it from being chosen,
    // whichever mode the tap came through.
    if (unit == nullptr || unit->isLocked() || unit->isLeader()) {
        return;
    }
    QOXUnitListBaseLayer::selectedUnitWithMultiSelection(unit, icon, mode);
}

void QOXUnitSellLayer::selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    QOXUnitListBaseLayer::selectedUnitWithLocked(unit, icon, mode);
    // The check in selectedUnitWithMultiSelection stops new choices only, so a unit that was
    // chosen before it was locked has to be taken out here.
    dropFromSelection(unit);
}

void QOXUnitSellLayer::updateLeader(QOXUnit* unit)
{
    QOXUnitListBaseLayer::updateLeader(unit);
    // The new leader may already be among the chosen units, and its id would otherwise be posted
    // with the sale.
    dropFromSelection(unit);
}

// The shared path of the three automatic buttons: swap the filters, rebuild the list, empty the
// selection, let select fill it up to the limit, then redraw what changed. The callers supply only
// the filters and the way of choosing.
template <typename AddFilters, typename Select>
void QOXUnitSellLayer::chooseAutomatically(AddFilters&& addFilters, Select&& select)
{
    QOXUnitListDataSource* dataSource = getDataSource();
    QOXUnitContainerSelector* selector = dataSource != nullptr ? dataSource->getUnitSelector() : nullptr;
    // Clears the filters of the button lit before; going from rarity 1 to rarity 2 would otherwise
    // leave both in force.
    resetDefaultFilter();
    addFilters();
    execSortAndFilter(getSortCondition(), getFilterCondition());
    if (selector == nullptr) {
        return;
    }
    // Unselecting comes first so that select starts from an empty selection, and the RefPtr holds
    // the old units until they are redrawn.
    engine::RefPtr<engine::Array> previous(selector->unselect());
    engine::Array* redrawn = engine::Array::create();
    if (engine::Array* chosen = select(selector, dataSource->getMultiSelectionCount())) {
        redrawn->addObjectsFromArray(chosen);
    }
    if (previous) {
        // Units that lost their mark need redrawing as much as the new ones. If A and B were
        // chosen and select returns B and C, the array is B, C, A, B: B is drawn twice, and A
        // loses its mark.
        redrawn->addObjectsFromArray(previous.get());
    }
    updateUnitIcons(redrawn);
}

void QOXUnitSellLayer::chooseRareAutomatically(int rarity)
{
    chooseAutomatically(
        [this, rarity] {
            if (auto* rare = dynamic_cast<QOXUnitFilterRare*>(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::RARE))) {
                rare->addRare(rarity);
                addDefaultFilter(rare);
            }
            // The second filter takes materials out of the grid, so a material of the same rarity
            // is not listed beside the other units.
            addDefaultFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::NOT_MATERIAL));
        },
        [rarity](QOXUnitContainerSelector* selector, int limit) { return selector->selectByRare(rarity, limit); });
}

void QOXUnitSellLayer::choseRare1InAutomatic()
{
    chooseRareAutomatically(1);
}

void QOXUnitSellLayer::choseRare2InAutomatic()
{
    chooseRareAutomatically(2);
}

void QOXUnitSellLayer::choseMaterialInAutomatic()
{
    chooseAutomatically(
        [this] {
            if (auto* type = dynamic_cast<QOXUnitFilterMaterialType*>(
                    QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::MATERIAL_TYPE))) {
                type->addMaterialType(kSellMaterialType);
                addDefaultFilter(type);
            }
        },
        [](QOXUnitContainerSelector* selector, int limit) {
            // The filter and the choice use the same type; changing just one would select units
            // that the grid does not show.
            return selector->selectByMateType(kSellMaterialType, limit);
        });
}

void QOXUnitSellLayer::cancelAutomaticSelection()
{
    // The picker has already returned to mode 104 when it makes this call, so only the selection
    // and the filters are left to undo.
    unselectOfMultiSelection();
    resetDefaultFilter();
    execSortAndFilter(getSortCondition(), getFilterCondition());
}

void QOXUnitSellLayer::resetSelection()
{
    unselectOfMultiSelection();
    QOXUnitPickerBySellList* picker = getSellPicker();
    // In manual choice no automatic filter is in force, so the list need not be rebuilt.
    if (picker != nullptr && picker->getModeType() != QOXUnitPickerBySellList::kModeManual) {
        // Setting the mode from here lights the buttons anew without calling the observer, so
        // cancelAutomaticSelection does not run as well.
        picker->setModeType(QOXUnitPickerBySellList::kModeManual);
        resetDefaultFilter();
        execSortAndFilter(getSortCondition(), getFilterCondition());
    }
}

// ---- deciding ------------------------------------------------------------------------------

void QOXUnitSellLayer::decisionSelection()
{
    QOXUnitListDataSource* dataSource = getDataSource();
    QOXUnitContainerSelector* selector = dataSource != nullptr ? dataSource->getUnitSelector() : nullptr;
    if (selector != nullptr && selector->countSelected() > 0) {
        showDialogOfSellConfirmation();
    } else {
        showDialogWhenNotSelected();
    }
}

void QOXUnitSellLayer::showDialogOfSellConfirmation()
{
    KWScene* scene = sceneFreeForModal();
    QOXUnitListDataSource* dataSource = getDataSource();
    // A second press while a modal is shown ends here, so dialogs do not pile up.
    if (scene == nullptr || dataSource == nullptr) {
        return;
    }
    QOXSellDialog* dialog = QOXSellDialog::createFromCcbi(dataSource->getUnitContainer(), this,
                                                          &QOXUnitSellLayer::onPressSell,
                                                          &QOXUnitSellLayer::onPressCancel);
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    // Both nodes are made before either is shown, so a failure leaves the scene as it was.
    if (dialog == nullptr || modal == nullptr) {
        return;
    }
    if (QOXSellListDataSource* sell = getSellDataSource()) {
        dialog->setVisibleOfTicket(sell->isOpendTicket());
    }
    modal->setBGColor(engine::Color3B::BLACK, kDialogBackgroundOpacity);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(dialog);
    scene->dismissAndDisplayModalLayer(modal);
}

void QOXUnitSellLayer::showDialogWhenNotSelected()
{
    // The alert shares the dialog's cancel callback, which only plays the click and dismisses the
    // modal.
    showAlertOnPage(kNotSelectedMessage, ENGINE_CALLFUNCN_SELECTOR(QOXUnitSellLayer::onPressCancel));
}

void QOXUnitSellLayer::onPressCancel(engine::Node* /*dialog*/)
{
    QOXPageLayer::playSEClick();
    if (KWScene* scene = runningScene()) {
        scene->dismissModalLayer();
    }
}

// ---- selling -------------------------------------------------------------------------------

void QOXUnitSellLayer::setRequestParamOfSell(QOXHttpConnection::RequestParam& param)
{
    QOXUnitListDataSource* dataSource = getDataSource();
    QOXUnitContainerSelector* selector = dataSource != nullptr ? dataSource->getUnitSelector() : nullptr;
    std::string ids;
    if (selector != nullptr) {
        for (const QOXUnit* unit : selector->getSelectedAtList()) {
            // The comma goes in front of every id but the first: units 12, 15 and 18 give
            // "12,15,18", and an empty selection gives an empty string.
            if (!ids.empty()) {
                ids += ",";
            }
            ids += QOXDecimalId::toText(unit->getParameter().t_member_card_id);
        }
    }
    param.appendPostData(kMateParameter, ids);
    param.path = kPathSell;
    param.tag = kTagSell;
}

void QOXUnitSellLayer::onPressSell(engine::Node* /*dialog*/)
{
    QOXPageLayer::playSEClick();
    QOXHttpConnection::RequestParam param;
    // The ids are taken from the selection at the moment of the press, not from when the dialog
    // opened.
    setRequestParamOfSell(param);
    startConnectionByBothDirection(param);
}

bool QOXUnitSellLayer::handleSuccess(HttpConnector* connector)
{
    // The base handles each reply first, and its result is dropped; the value returned depends on
    // the checks below.
    QOXUnitListBaseLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    const std::string tag = subject->getRequestParam().tag;
    if (tag == kTagUnitList) {
        // A sale made with an automatic button lit thus ends in manual choice, with that button's
        // filter gone once the new list is in.
        resetSelection();
        return true;
    }
    if (tag != kTagSell) {
        return true;
    }
    KWJSON* json = subject->getJson();
    // A reply without JSON and one without the key both give an empty string and lead to the list
    // being requested again.
    const std::string redirect = json != nullptr ? json->getStringByKey("redirect", "") : std::string();
    if (!redirect.empty()) {
        if (QOXURLTransition* transition = QOXURLTransition::create()) {
            transition->transition(redirect);
        }
    } else {
        QOXHttpConnection::RequestParam param;
        // This request carries the list tag, so its reply takes the branch above and ends the
        // cycle instead of starting another request.
        setRequestParamOfUnitLists(param);
        startConnectionByBothDirection(param);
    }
    // Only a sale reply returns false, whether it led to a redirect or to a new list request.
    return false;
}
