/*
 * Runs the page where the player picks the unit to evolve. A tap replaces the selection and
 * refreshes the material panel; the filter methods swap the page's default filter, sort and filter
 * again, and refresh the same panel. The panel and the decision both read the unit with selection
 * number 1, which the data source's selector keeps. Deciding leads to that unit's confirmation
 * page, or to a dialog when nothing is selected.
 */
#include "UnitMenu/Evolution/QOXUnitListEvoBaseLayer.h"

#include "Core/Scene/KWScene.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitListFilter.h"
#include "QOX/Unit/QOXUnitMateListDialog.h"
#include "QOX/Unit/QOXUnitPickerByEvo.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayer.h"
#include "UnitMenu/Evolution/QOXUnitListEvoDataSource.h"
#include "UnitMenu/List/QOXUnitListLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"

QOXUnitListEvoBaseLayer::~QOXUnitListEvoBaseLayer()
{
    // The select layer was given this page as its observer; clearing it keeps a layer that
    // outlives the page from calling a destroyed object.
    if (auto* layer = dynamic_cast<QOXUnitListEvoBaseSelectLayer*>(getSelectLayer())) {
        layer->setObserver(nullptr);
    }
}

bool QOXUnitListEvoBaseLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    extraSortIds.push_back(kPartySortId);
    disabledFilterMenus.push_back(kFilterMenuMaterial);
    return true;
}

void QOXUnitListEvoBaseLayer::onEnter()
{
    QOXUnitListBaseLayer::onEnter();
    // The header is hidden on entering and again after each header set-up, so it does not matter
    // which of the two runs last.
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
}

void QOXUnitListEvoBaseLayer::setupHeader(engine::Dictionary* header)
{
    QOXUnitListBaseLayer::setupHeader(header);
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
}

void QOXUnitListEvoBaseLayer::initDataSource()
{
    setDataSource(QOXUnitListEvoDataSource::create());
}

void QOXUnitListEvoBaseLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListEvoBaseSelectLayer* layer = QOXUnitListEvoBaseSelectLayer::createFromCcbi();
    // Without its layout the page goes on with no select layer: no hint is started here, and
    // updateEvoMate finds no layer to refresh.
    if (layer == nullptr) {
        return;
    }
    layer->setObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListEvoBaseLayer::initHintDisplay()
{
    // The display held so far is passed in and the result takes its place, so a repeated call lets
    // the helper deal with the old one.
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

void QOXUnitListEvoBaseLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathUnitList;
    param.tag = kTagUnitList;
}

void QOXUnitListEvoBaseLayer::back()
{
    QOXUnitListDataSource* source = getDataSource();
    if (source == nullptr) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(source->getBackUrl());
    }
}

void QOXUnitListEvoBaseLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    // The five evolution modes treat a tap alike, as a choice of one unit; other modes keep the
    // base list's handling.
    switch (mode) {
    case QOXUnitPickerByEvo::kTagAll:
    case QOXUnitPickerByEvo::kTagPossible:
    case QOXUnitPickerByEvo::kTagImpossible:
    case QOXUnitPickerByEvo::kTagEvent:
    case QOXUnitPickerByEvo::kTagMate:
        selectedUnitWithSingleSelection(unit);
        break;
    default:
        QOXUnitListBaseLayer::manageSelectionOfUnit(unit, icon, mode);
        break;
    }
}

// ---- selection and the panel ---------------------------------------------------------------

void QOXUnitListEvoBaseLayer::selectedUnitWithSingleSelection(QOXUnit* unit)
{
    QOXUnitListDataSource* source = getDataSource();
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    if (unit == nullptr || selector == nullptr) {
        return;
    }
    const int count = source->getMultiSelectionCount();
    // Gathers the units whose icons need redrawing: those that lose the selection and those that
    // gain it. Either call may give null.
    engine::Array* changed = engine::Array::create();
    // Clearing first makes a tap a replacement: with A selected, tapping B frees A, and B takes
    // number 1.
    if (engine::Array* before = selector->unselect()) {
        changed->addObjectsFromArray(before);
    }
    if (engine::Array* after = selector->selectByID(unit->getId(), count, isAlignSelectionNumber(), true)) {
        changed->addObjectsFromArray(after);
    }
    updateUnitIcons(changed);
    // The panel reads the selector, so it is refreshed only after the new selection is in place.
    updateEvoMate();
    QOXPageLayer::playSEClick();
}

void QOXUnitListEvoBaseLayer::updateEvoMate()
{
    auto* layer = dynamic_cast<QOXUnitListEvoBaseSelectLayer*>(getSelectLayer());
    QOXUnitListDataSource* source = getDataSource();
    if (layer == nullptr || source == nullptr) {
        return;
    }
    QOXUnitContainerSelector* selector = source->getUnitSelector();
    // Selection numbers start at 1. The panel is updated with null too, so it also learns that
    // nothing is selected.
    layer->updateEvoMate(selector != nullptr ? selector->getSelectedBySelectionNumber(1) : nullptr,
                         source->getEvoMateNum());
}

// ---- filters -------------------------------------------------------------------------------

void QOXUnitListEvoBaseLayer::changeFilterToEvoPossible()
{
    applyEvoFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::EVO_POSSIBLE));
}

void QOXUnitListEvoBaseLayer::changeFilterToEvoImpossible()
{
    applyEvoFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::EVO_IMPOSSIBLE));
}

void QOXUnitListEvoBaseLayer::changeFilterToEvoSpecialMate()
{
    QOXUnitFilter* filter = QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::EVO_SPECIAL_MATE);
    auto* special = dynamic_cast<QOXUnitListFilter*>(filter);
    if (special != nullptr && getDataSource() != nullptr) {
        // The common materials must reach the filter before it is applied, since applying it sorts
        // and filters at once. Without a data source the filter runs without them.
        special->setCommonIds(getDataSource()->getCommonEvoMates());
    }
    applyEvoFilter(filter);
}

void QOXUnitListEvoBaseLayer::resetEvoFilter()
{
    applyEvoFilter(nullptr);
}

void QOXUnitListEvoBaseLayer::applyEvoFilter(QOXUnitFilter* filter)
{
    // The evolution filters replace one another, so the old default goes before the new one is
    // added. A null filter adds none, which is how resetEvoFilter clears it.
    resetDefaultFilter();
    if (filter != nullptr) {
        addDefaultFilter(filter);
    }
    // These references keep the current conditions alive through the run, even if the page swaps
    // its own while it sorts and filters.
    engine::RefPtr<QOXUnitSortCondition> sortCondition(getSortCondition());
    engine::RefPtr<QOXUnitFilterCondition> filterCondition(getFilterCondition());
    execSortAndFilter(sortCondition.get(), filterCondition.get());
    // Comes after the run so that the panel shows the selection as the run left it.
    updateEvoMate();
}

// ---- decision and dialogs ------------------------------------------------------------------

void QOXUnitListEvoBaseLayer::decisionSelection()
{
    QOXUnitListDataSource* source = getDataSource();
    // A missing source, a missing selector and an empty selection all end as a null unit, and so
    // in the same dialog.
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    QOXUnit* unit = selector != nullptr ? selector->getSelectedBySelectionNumber(1) : nullptr;
    if (unit != nullptr) {
        if (QOXURLTransition* transition = QOXURLTransition::create()) {
            // The card's id is followed by a slash, so id 1234 gives kConfirmationPath with
            // "1234/" added.
            transition->transition(std::string(kConfirmationPath) +
                                   QOXDecimalId::toText(unit->getParameter().t_member_card_id) + "/");
        }
        return;
    }
    QOXPageLayer::playSEClick();
    showDialogWhenNotSelected();
}

void QOXUnitListEvoBaseLayer::showDialogWhenNotSelected()
{
    engine::Array* items = engine::Array::create();
    // The button carries kCloseButtonTag because selectedMenu closes the dialog only for that tag.
    if (MenuItemImageWithTitle* ok = QOXUnitListLayer::createMenuItem("OK", kButtonImage, kCloseButtonTag)) {
        items->addObject(ok);
    }
    showDialog(items, kNotSelectedText, 0.0f);
}

void QOXUnitListEvoBaseLayer::showDialog(engine::Array* items, const std::string& text, float menuHeight)
{
    KWScene* scene = runningScene();
    if (scene == nullptr) {
        return;
    }
    if (QOXInfoDialog* dialog = QOXDialogParts::makeInfoDialog(kInfoDialogFile, this, text, items, menuHeight)) {
        showInModal(scene, dialog);
    }
}

void QOXUnitListEvoBaseLayer::showMaterialList()
{
    showDialogOfMateLIst();
}

void QOXUnitListEvoBaseLayer::showDialogOfMateLIst()
{
    KWScene* scene = runningScene();
    QOXUnitListDataSource* source = getDataSource();
    if (scene == nullptr || source == nullptr) {
        return;
    }
    QOXUnitMateListDialog* dialog = QOXUnitMateListDialog::createFromCcbi(kMateListFile);
    if (dialog == nullptr) {
        return;
    }
    engine::Array* items = engine::Array::create();
    if (MenuItemImageWithTitle* close = QOXUnitListLayer::createMenuItem("Close", kButtonImage, kCloseButtonTag)) {
        items->addObject(close);
    }
    dialog->setObserver(this);
    dialog->setToHandleTouchOnlyOnFrame(true);
    dialog->setupMenuItems(items);
    // The material counts and common materials go in before update, so they are there when the
    // dialog is filled for the evolution category.
    dialog->setEvoMates(source->getEvoMateNum(), source->getCommonEvoMates());
    dialog->update(source->getUnitContainer(), QOXUnitMateListDialog::kCategoryEvolution);
    dialog->setTag(kMateListTag);
    showInModal(scene, dialog);
}

void QOXUnitListEvoBaseLayer::showInModal(KWScene* scene, engine::Node* content)
{
    // Both dialogs of this page pass through here, so they share one background opacity and a new
    // one takes the place of an open modal.
    QOXDialogParts::showInPlaceOfModal(scene, content, kDialogBackgroundOpacity);
}

void QOXUnitListEvoBaseLayer::selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item)
{
    QOXUnitListBaseLayer::selectedMenu(dialog, item);
    // A null item or one with another tag gets only the base class's handling, and the modal stays
    // open.
    if (item != nullptr && item->getTag() == kCloseButtonTag) {
        QOXPageLayer::playSEClick();
        dismissModalLayer();
    }
}

void QOXUnitListEvoBaseLayer::selectedMenu(QOXDialog* /*dialog*/, engine::MenuItem* /*item*/)
{
    // Any button of a plain dialog closes it, such as the material list's "Close", so neither the
    // dialog nor the tag is looked at.
    QOXPageLayer::playSEClick();
    dismissModalLayer();
}

KWScene* QOXUnitListEvoBaseLayer::runningScene()
{
    // Null when the running scene is not a KWScene; the callers then show no dialog.
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}
