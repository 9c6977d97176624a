/*
 * Runs the page on which the player fills the slots of a party, asks the server for a proposal and
 * saves the result. The data source's unit selection is the single record of the party: taps, slot
 * drags and recommendation replies change it, then the list icons, the picker and the cost display
 * are redrawn from it. Replies arrive in handleSuccess, which tells them apart by request tag.
 * Moves away from the page pass through showDialogIfChangedDeckSets, which parks the move in
 * _actionOfAfterChangedConfirm while the player decides about unsaved changes; it runs after a
 * discard or a successful save.
 */
#include "UnitMenu/DeckAll/QOXUnitListDeckAllLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Core/Widget/QOXIconList.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXFooterAction.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerCalculator.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPickerByDeck.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/DeckAll/QOXDeckAllFooterAction.h"
#include "UnitMenu/DeckAll/QOXDeckRecommendDialog.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllDataSource.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayer.h"
#include "UnitMenu/List/QOXUnitIconCommandInfo.h"
#include "UnitMenu/List/QOXUnitIconEquipInfo.h"
#include "UnitMenu/List/QOXUnitIconOverlay.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <cstdio>
#include <limits>

namespace {

constexpr const char* kTag = "QOXUnitListDeckAllLayer";
// The footer buttons that open another page take the busy indicator away first.
constexpr float kConfirmItemSpacing = 60.0f;
// Added to the height of the confirmation's frame; the two rises below are added to the y
// positions its menu and text already have.
constexpr float kConfirmFrameGrowth = 20.0f;
constexpr float kConfirmMenuRise = 40.0f;
constexpr float kConfirmTextRise = 32.0f;
// Line height and label position for the confirmation's two-line button titles only; the one-line
// "Back" keeps its own.
constexpr float kConfirmTitleLineHeight = 24.0f;
constexpr float kConfirmTitleY = 10.0f;
constexpr const char* kNoLayoutTextKey = "ConnectionError_Retry_Contact";

// The one button of the alert shown when the party cannot be laid out: it only closes the alert,
// and the alert keeps it, so a press after the page has gone reaches nothing freed.
class AlertClose : public engine::Ref {
public:
    void close(engine::Node* /*alert*/) {}
};

// Null when no scene runs or the running one is of another class, so callers test the result
// before they build a dialog.
KWScene* runningKWScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

QOXUnitListDeckAllLayer::~QOXUnitListDeckAllLayer()
{
    // Covers a page destroyed while it still holds its footer action, for instance when onExit has
    // not run since setup. The action may be shared with the footer and must not point at the dead
    // page.
    if (_footerAction) {
        _footerAction->setPage(nullptr);
    }
}

// ---- lifecycle -----------------------------------------------------------------------------

bool QOXUnitListDeckAllLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    disabledFilterMenus.push_back(kFilterMenuMaterial);
    setAlignSelectionNumber(false);
    setCanSelectFilteredUnit(true);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Both flags default to false, so a device without stored settings shows no overlay.
    _commandInfoVisible = store->getBoolForKey(kCommandVisibleKey, false);
    // One overlay at a time; the command overlay wins over a store that holds both.
    _equipInfoVisible = !_commandInfoVisible && store->getBoolForKey(kEquipVisibleKey, false);
    return true;
}

void QOXUnitListDeckAllLayer::onEnter()
{
    QOXUnitListBaseLayer::onEnter();
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
}

// After this the page holds no footer action; a later setup makes a new one.
void QOXUnitListDeckAllLayer::onExit()
{
    QOXUnitListBaseLayer::onExit();
    if (!_footerAction) {
        return;
    }
    // The footer outlives the page: it must not keep an action that reaches a page that is gone.
    _footerAction->setPage(nullptr);
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    QOXFooter* footer = scene != nullptr ? scene->getFooterParts() : nullptr;
    // Only this page's own action is replaced. If another page has already put its action in the
    // footer, the pointers differ and that action stays.
    if (footer != nullptr && footer->getFooterAction() == _footerAction.get()) {
        footer->setFooterAction(QOXFooterAction::create());
    }
    _footerAction.reset();
}

void QOXUnitListDeckAllLayer::initDataSource()
{
    if (QOXUnitListDeckAllDataSource* dataSource = QOXUnitListDeckAllDataSource::create()) {
        setDataSource(dataSource);
    }
}

// Without the layout no select layer is adopted and no hint strip is made. The page still works
// on, because the methods that need the layer test getDeckAllSelectLayer for null.
void QOXUnitListDeckAllLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListDeckAllSelectLayer* layer = QOXUnitListDeckAllSelectLayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    layer->setObserver(this);
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

// Builds the hint strip just above the footer, as wide as the page. setupPicker finds it later by
// its tag and may take it away again to make room for a second row of slots.
void QOXUnitListDeckAllLayer::initHintDisplay()
{
    if (engine::Node* previous = getChildByTag(kHintDisplayTag)) {
        // Entering again makes a new strip.
        if (auto* hint = dynamic_cast<QOXPageHintDisplay*>(previous)) {
            hint->stopAnimation();
        }
        // The old strip must go before the new one is added: both carry the same tag, and
        // getChildByTag could otherwise hand out the wrong one.
        previous->removeFromParent();
    }
    QOXPageHintDisplay* hint = QOXPageHintDisplay::create();
    if (hint == nullptr) {
        return;
    }
    hint->setTag(kHintDisplayTag);
    hint->setContentSize(engine::Size(getContentSize().width, kHintHeight));
    hint->setPosition(engine::Vec2(0.0f, QOXBaseScene::getFooterLayerRect().size.height));
    addChild(hint);
    hint->setupTextByPageId(getPageId(), kDefaultHint);
    hint->startAnimation();
}

void QOXUnitListDeckAllLayer::setupHeader(engine::Dictionary* header)
{
    QOXUnitListBaseLayer::setupHeader(header);
    if (KWScene* scene = pageScene()) {
        // Hidden again after the base has worked on the header data, so the header stays out of
        // sight on this page whatever the reply holds.
        scene->hideHeader();
    }
}

QOXUnitListDeckAllDataSource* QOXUnitListDeckAllLayer::getDeckAllDataSource() const
{
    return getDataSource<QOXUnitListDeckAllDataSource>();
}

// Null both without a select layer and with one of another class.
QOXUnitListDeckAllSelectLayer* QOXUnitListDeckAllLayer::getDeckAllSelectLayer() const
{
    return dynamic_cast<QOXUnitListDeckAllSelectLayer*>(getSelectLayer());
}

// ---- the list ------------------------------------------------------------------------------

void QOXUnitListDeckAllLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    engine::Dictionary* parameters = scene != nullptr ? scene->getUrlParametersById(getPageId()) : nullptr;
    const engine::String* text = parameters != nullptr ? parameters->valueForKey(kDeckNumberParameter) : nullptr;
    // -1 stands for "no usable number in the link". It survives a missing scene, missing
    // parameters, an empty text and a damaged or oversized number.
    long long deckNumber = -1;
    // A link without the parameter reads as an empty text.
    if (text != nullptr && !text->getString().empty()) {
        long long read = 0;
        // A damaged number must not open another party (0 would be the tower party).
        if (QOXDecimalId::fromText(text->getCString(), read, true) && read >= std::numeric_limits<int>::min() &&
            read <= std::numeric_limits<int>::max()) {
            deckNumber = read;
        } else {
            engine::Log::warning(kTag, "the link's deck_no is not a number; the first party list is asked for");
        }
    }
    int number = static_cast<int>(deckNumber);
    std::string path;
    // The party number picks the path. The -1 is turned into 0 only on the ordinary path, after
    // isManyBattleNumber has seen the number as it was read.
    if (QOXDeck::isManyBattleNumber(number)) {
        path = kPathManyBattleDeck;
    } else {
        path = kPathDeckAll;
        if (number == -1) {
            number = 0;
        }
    }
    Url* url = Url::create();
    if (url == nullptr) {
        return;
    }
    url->setUrl(path);
    url->appendGetParamaterFromDictionary(parameters);
    // The link's own parameters travel on in the address, while the number settled above goes into
    // the post data.
    param.path = url->makeUrl();
    param.tag = kTagUnitList;
    param.appendPostData(kDeckNumberParameter, std::to_string(number));
}

void QOXUnitListDeckAllLayer::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    // Header, footer, data source and party picker, then the sort and filter.
    QOXUnitListBaseLayer::setup(json);
    // Shows the count and cost of the party that has just been read, before the player touches
    // anything.
    updateSelectionInfo();
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    QOXFooter* footer = scene != nullptr ? scene->getFooterParts() : nullptr;
    if (footer == nullptr) {
        return;
    }
    // setup runs again for a later list reply. The action made for the previous one is cut off
    // from the page before it is replaced, so a leftover reference to it can no longer act here.
    if (_footerAction) {
        _footerAction->setPage(nullptr);
    }
    _footerAction = QOXDeckAllFooterAction::create(this);
    footer->setFooterAction(_footerAction.get());
}

void QOXUnitListDeckAllLayer::setupDataSource(KWJSON* json)
{
    QOXUnitListBaseLayer::setupDataSource(json);
    // The slots come before the list is sorted and drawn.
    setupPicker();
}

// Builds the slot row for as many slots as the reply allows, then makes this page its observer. It
// needs both the select layer and the data source, so it runs only after the base has set up the
// source.
void QOXUnitListDeckAllLayer::setupPicker()
{
    QOXUnitListDeckAllSelectLayer* layer = getDeckAllSelectLayer();
    QOXUnitListDataSource* source = getDataSource();
    if (layer == nullptr || source == nullptr) {
        return;
    }
    layer->setupPicker(source->getMultiSelectionCount());
    QOXUnitPickerByDeck* picker = layer->getDeckPicker();
    if (picker == nullptr) {
        engine::Log::error(kTag, "no party picker for " + std::to_string(source->getMultiSelectionCount()) +
                                     " slots; the party cannot be shown");
        showNoLayoutAlert();
        return;
    }
    layer->setDeckObserverToPicker(this);
    engine::Node* hint = getChildByTag(kHintDisplayTag);
    // A picker with fewer than two rows leaves the strip in place. The null test also keeps a
    // repeated setup from shifting the board twice: the first pass removes the strip, so the
    // second finds none and returns here.
    if (picker->getDeckIconCol() < 2 || hint == nullptr) {
        return;
    }
    // Two rows of slots need the strip's room.
    const float height = hint->getContentSize().height;
    if (engine::Node* board = layer->getBottomBoard()) {
        board->setPositionY(board->getPositionY() - height);
    }
    picker->setBottomExtraLineHeight(picker->getBottomExtraLineHeight() - height);
    if (auto* display = dynamic_cast<QOXPageHintDisplay*>(hint)) {
        display->stopAnimation();
    }
    hint->removeFromParent();
}

void QOXUnitListDeckAllLayer::showNoLayoutAlert()
{
    engine::RefPtr<AlertClose> answer(new AlertClose());
    answer->release(); // the RefPtr holds the one reference
    const std::string message = StringTranslator::sharedInstance()->getString(kNoLayoutTextKey);
    KWAlertLayer* alert = displayAlertToScene(answer.get(), ENGINE_CALLFUNCN_SELECTOR(AlertClose::close), message, "");
    if (alert != nullptr) {
        // The alert's callback target has no other owner once this method returns, so without this
        // hold the press would call a freed object.
        alert->setUserObject(answer.get());
    }
}

// The full redraw, used when the whole selection or the overlay mode may have changed.
// updateUnitIcons is the narrow one for a few units.
void QOXUnitListDeckAllLayer::updateUnitList()
{
    QOXUnitListBaseLayer::updateUnitList();
    updateSelectionInfo();
    updateDeckInUnits();
}

// Redraws the given units in the list and then the picker's slots. Code that has already moved the
// slot icons calls updateUnitIconsOnlyList instead.
void QOXUnitListDeckAllLayer::updateUnitIcons(engine::Array* units)
{
    updateUnitIconsOnlyList(units);
    updateDeckInUnits();
}

void QOXUnitListDeckAllLayer::updateUnitIconsOnlyList(engine::Array* units)
{
    QOXUnitListBaseLayer::updateUnitIcons(units);
    updateCommandInfos(units);
    updateSelectionInfo();
}

void QOXUnitListDeckAllLayer::updateSelectionInfo()
{
    QOXUnitListDeckAllSelectLayer* layer = getDeckAllSelectLayer();
    QOXUnitListDeckAllDataSource* source = getDeckAllDataSource();
    if (layer == nullptr || source == nullptr || source->getUnitSelector() == nullptr ||
        source->getUnitCalculator() == nullptr) {
        return;
    }
    // Count and cost come fresh from the selector and the calculator on each call, so the display
    // cannot drift from the selection. The page keeps no running total of its own.
    layer->updateUnitSelection(source->getUnitSelector()->countSelected(), source->getMultiSelectionCount(),
                               source->getUnitCalculator()->calcCostInSelected(), source->getMaxCost());
}

void QOXUnitListDeckAllLayer::updateDeckInUnits()
{
    QOXUnitListDeckAllSelectLayer* layer = getDeckAllSelectLayer();
    QOXUnitListDataSource* source = getDataSource();
    if (layer == nullptr || source == nullptr || source->getUnitSelector() == nullptr) {
        return;
    }
    layer->updatePickerOfSelectedUnit(source->getUnitSelector()->getSelected());
}

// Finds the icon by the unit's id. Null means the unit has no icon in the picker at the moment or
// that a part of the chain is missing; callers then have nothing to redraw.
QOXUnitIcon* QOXUnitListDeckAllLayer::pickerIconOf(const QOXUnit* unit) const
{
    QOXUnitListSelectBaseLayer* layer = getSelectLayer();
    QOXUnitPicker* picker = layer != nullptr ? layer->getPicker() : nullptr;
    QOXIconList* icons = picker != nullptr ? picker->getIconList() : nullptr;
    return icons != nullptr && unit != nullptr ? icons->getIconByUnitDataId(unit->getId()) : nullptr;
}

void QOXUnitListDeckAllLayer::updateCommandInfos(engine::Array* units)
{
    if (units == nullptr) {
        return;
    }
    for (engine::Ref* object : *units) {
        auto* unit = dynamic_cast<QOXUnit*>(object);
        if (QOXUnitIcon* icon = pickerIconOf(unit)) {
            updateCommandInfo(unit, icon);
        }
    }
}

// Gives the icon the one overlay that is switched on, command before equipment, or strips it when
// neither is.
void QOXUnitListDeckAllLayer::updateCommandInfo(QOXUnit* unit, QOXUnitIcon* icon)
{
    if (icon == nullptr) {
        return;
    }
    engine::Node* overlay = nullptr;
    if (_commandInfoVisible) {
        if (QOXUnitIconCommandInfo* info = QOXUnitIconCommandInfo::create()) {
            info->setup(icon->getContentSize(), unit);
            overlay = info;
        }
    } else if (_equipInfoVisible) {
        if (QOXUnitIconEquipInfo* info = QOXUnitIconEquipInfo::create()) {
            info->setup(unit);
            overlay = info;
        }
    }
    if (overlay == nullptr) {
        // Needed because an icon can still carry an overlay from before the switch was turned off
        // or from another unit it showed.
        icon->removeCustomInfo();
        return;
    }
    icon->setCustomInfo(overlay);
    // Done after the overlay is attached, so that it matches an icon that is already greyed out.
    QOXUnitIconOverlay::followGrayoutOf(icon);
}

// Called for a single icon, so the overlay follows the unit that the icon now shows.
void QOXUnitListDeckAllLayer::onUpdateUnitIcon(QOXUnit* unit, QOXUnitIcon* icon)
{
    updateCommandInfo(unit, icon);
}

// ---- choosing units ------------------------------------------------------------------------

void QOXUnitListDeckAllLayer::selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    QOXUnitListBaseLayer::selectedUnitWithLocked(unit, icon, mode);
    if (unit != nullptr) {
        // The lock may change how the unit looks both in the list and in its slot, so it goes
        // through updateUnitIcons, which covers the two.
        engine::Array* units = engine::Array::create();
        units->addObject(unit);
        updateUnitIcons(units);
    }
}

void QOXUnitListDeckAllLayer::selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    QOXUnitListDeckAllDataSource* source = getDeckAllDataSource();
    if (unit == nullptr || source == nullptr || source->getUnitCalculator() == nullptr) {
        return;
    }
    // The cost limit applies only to a unit that is being added; one that already has a slot goes
    // on to the base so it can be taken out even at the limit. With a maximum of 100 and 90 in
    // use, a unit of cost 10 passes (100 < 100 is false) and one of cost 11 is refused without a
    // message.
    if (unit->getSelectionNumber() == 0 &&
        source->getMaxCost() < source->getUnitCalculator()->calcCostInSelected() + unit->getParameter().cost) {
        return;
    }
    QOXUnitListBaseLayer::selectedUnitWithMultiSelection(unit, icon, mode);
}

// Replaces the whole party by the given units, in the order of the list. Ids without a unit in the
// container are passed over. The change touches the selection only; the stored party stays, so
// isChangedDeckSets can report the difference and the player can still revert.
void QOXUnitListDeckAllLayer::setSelectedCards(const std::vector<long long>& memberCardIds)
{
    QOXUnitListDataSource* source = getDataSource();
    QOXUnitContainer* container = source != nullptr ? source->getUnitContainer() : nullptr;
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    if (container == nullptr || selector == nullptr) {
        return;
    }
    selector->unselect();
    for (long long memberCardId : memberCardIds) {
        if (QOXUnit* unit = container->getUnitByMemberCardId(memberCardId)) {
            selector->selectByID(unit->getId(), source->getMultiSelectionCount(), false, true);
        }
    }
    QOXUnitListSelectBaseLayer* layer = getSelectLayer();
    if (QOXUnitPicker* picker = layer != nullptr ? layer->getPicker() : nullptr) {
        if (QOXIconList* icons = picker->getIconList()) {
            // Selection numbers may have changed on many units at once, so the icons are all
            // reloaded instead of being updated one by one.
            icons->reload();
        }
    }
    updateSelectionInfo();
    updateDeckInUnits();
}

void QOXUnitListDeckAllLayer::revertToBeforeOfDeckSets()
{
    if (QOXUnitListDeckAllDataSource* source = getDeckAllDataSource()) {
        source->revertToBeforeOfDeckSets();
    }
    // The redraw follows the data change; before it, the icons and slots would still show the
    // discarded party.
    updateUnitList();
}

// ---- party slots ---------------------------------------------------------------------------

void QOXUnitListDeckAllLayer::tappedDeckSelectionNumber(int slot)
{
    QOXUnitListDataSource* source = getDataSource();
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    if (selector == nullptr) {
        return;
    }
    engine::Array* changed = selector->unselectBySelectionNumber(slot, false, true);
    updateUnitIcons(changed);
    // A tap on an empty slot changes no unit and stays silent.
    if (changed != nullptr && changed->count() > 0) {
        QOXPageLayer::playSEClick();
    }
}

void QOXUnitListDeckAllLayer::longTappedDeckSelectionNumber(int slot)
{
    QOXUnitListDataSource* source = getDataSource();
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    QOXUnit* unit = selector != nullptr ? selector->getSelectedBySelectionNumber(slot) : nullptr;
    if (unit == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // Goes through showDeckUnitDetails, not showUnitDetails, so that stepping in the panel moves
    // along the party's slots.
    showDeckUnitDetails(unit, nullptr);
}

// Swaps the contents of two slots. With unit A in 2 and unit B in 5, a drag from 2 to 5 leaves A
// in 5 and B in 2; if 5 is empty, A moves there and 2 becomes empty.
void QOXUnitListDeckAllLayer::replaceDeckSelectionOrder(int from, int to)
{
    QOXUnitListDataSource* source = getDataSource();
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    if (selector == nullptr || from == to) {
        return;
    }
    QOXUnit* moved = selector->getSelectedBySelectionNumber(from);
    // Both slots are read before either number is written. Were A already set to 5, a lookup of
    // slot 5 would find two units with that number.
    QOXUnit* displaced = selector->getSelectedBySelectionNumber(to);
    engine::Array* changed = engine::Array::create();
    if (moved != nullptr) {
        moved->setSelectionNumber(to);
        changed->addObject(moved);
    }
    if (displaced != nullptr) {
        displaced->setSelectionNumber(from);
        changed->addObject(displaced);
    }
    // The picker moves its slot icons itself.
    updateUnitIconsOnlyList(changed);
    // Slot 1 is the leader's, so its skill text is refreshed only when the drag touches that slot.
    // The unit passed is null when the swap left slot 1 empty.
    if (from == 1 || to == 1) {
        if (QOXUnitListDeckAllSelectLayer* layer = getDeckAllSelectLayer()) {
            layer->updateLeaderSkill(selector->getSelectedBySelectionNumber(1));
        }
    }
}

void QOXUnitListDeckAllLayer::unselectDeckSelectionNumber(int slot)
{
    QOXUnitListDataSource* source = getDataSource();
    if (QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr) {
        updateUnitIcons(selector->unselectBySelectionNumber(slot, false, true));
    }
}

// ---- the detail panel ----------------------------------------------------------------------

void QOXUnitListDeckAllLayer::showUnitDetails(QOXUnit* unit, QOXUnitIcon* icon)
{
    QOXUnitListBaseLayer::showUnitDetails(unit, icon);
    // Set after the base has opened the panel; it makes changeDetailUnit step through the list and
    // not through the party.
    _detailOpenedFromDeck = false;
}

void QOXUnitListDeckAllLayer::showDeckUnitDetails(QOXUnit* unit, QOXUnitIcon* icon)
{
    QOXUnitListBaseLayer::showUnitDetails(unit, icon);
    _detailOpenedFromDeck = true;
}

// Moves the open panel to a neighbouring unit. Opened from the list, the base decides which one;
// opened from a slot, the selector gives the next selected unit in the direction of step.
void QOXUnitListDeckAllLayer::changeDetailUnit(QOXUnit* unit, int step)
{
    if (!_detailOpenedFromDeck) {
        QOXUnitListBaseLayer::changeDetailUnit(unit, step);
        return;
    }
    QOXUnitListDataSource* source = getDataSource();
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    QOXUnit* next = selector != nullptr ? selector->getNextSelection(unit, step) : nullptr;
    if (next == nullptr || getSelectLayer() == nullptr) {
        return;
    }
    updateUnitDetails(next, pickerIconOf(next));
}

// ---- overlays ------------------------------------------------------------------------------

void QOXUnitListDeckAllLayer::storeVisibleFlags(bool command, bool equip)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kCommandVisibleKey, command);
    store->setBoolForKey(kEquipVisibleKey, equip);
    store->flush();
    _commandInfoVisible = store->getBoolForKey(kCommandVisibleKey, false);
    _equipInfoVisible = store->getBoolForKey(kEquipVisibleKey, false);
}

void QOXUnitListDeckAllLayer::toggleVisibleOfCommand()
{
    storeVisibleFlags(!_commandInfoVisible, false);
}

void QOXUnitListDeckAllLayer::toggleVisibleOfEquip()
{
    storeVisibleFlags(false, !_equipInfoVisible);
}

// The flag flips first, since both the select layer's button and the redraw use the new value.
void QOXUnitListDeckAllLayer::onSwitchVisibleOfCommand()
{
    toggleVisibleOfCommand();
    if (QOXUnitListDeckAllSelectLayer* layer = getDeckAllSelectLayer()) {
        layer->changeVisibleOfCommand(_commandInfoVisible);
    }
    updateUnitList();
}

void QOXUnitListDeckAllLayer::onSwitchVisibleOfEquip()
{
    toggleVisibleOfEquip();
    if (QOXUnitListDeckAllSelectLayer* layer = getDeckAllSelectLayer()) {
        layer->changeVisibleOfEquip(_equipInfoVisible);
    }
    updateUnitList();
}

// ---- recommendation ------------------------------------------------------------------------

void QOXUnitListDeckAllLayer::recommendSelection()
{
    KWScene* scene = pageScene();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    QOXDeckRecommendDialog* dialog = QOXDeckRecommendDialog::createFromCcbi();
    if (scene == nullptr || modal == nullptr || dialog == nullptr) {
        return;
    }
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kModalBackgroundOpacity);
    dialog->setObserver(this);
    modal->addContentsNode(dialog);
    // Takes the place of a modal layer already on show, whereas displayDialog puts its layer on
    // top.
    scene->dismissAndDisplayModalLayer(modal);
    const engine::Size area = modal->getContentSize();
    const engine::Size size = dialog->getContentSize();
    // Centres the dialog by splitting the free room: an area 640 wide and a dialog 500 wide give x
    // = (640 - 500) / 2 = 70.
    dialog->setPosition(engine::Vec2((area.width - size.width) / 2.0f, (area.height - size.height) / 2.0f));
}

void QOXUnitListDeckAllLayer::setRequestParamOfRecommend(QOXHttpConnection::RequestParam& param, int attribute,
                                                         int type, bool healer, bool leader) const
{
    QOXUnitListDeckAllDataSource* source = getDeckAllDataSource();
    if (source == nullptr) {
        return;
    }
    // 0 tells the server that no leader is fixed. It is sent when the player did not ask to keep
    // the leader and also when slot 1 is empty.
    long long leaderId = 0;
    if (leader && source->getUnitSelector() != nullptr) {
        if (QOXUnit* first = source->getUnitSelector()->getSelectedBySelectionNumber(1)) {
            leaderId = first->getParameter().t_member_card_id;
        }
    }
    param.path = source->getRecommendUrl();
    param.tag = kTagDeckRecommend;
    param.appendPostData("rec_attr", std::to_string(attribute));
    param.appendPostData("rec_type", std::to_string(type));
    param.appendPostData("rec_healer", healer ? "1" : "0");
    param.appendPostData("rec_leader_id", std::to_string(leaderId));
}

void QOXUnitListDeckAllLayer::decisionRecommend(int attribute, int type, bool healer, bool leader)
{
    QOXHttpConnection::RequestParam param;
    setRequestParamOfRecommend(param, attribute, type, healer, leader);
    // The path stays empty when there is no data source; then no request goes out.
    if (!param.path.empty()) {
        startConnectionByBothDirection(param);
    }
}

// Turns the reply's id texts into numbers and hands them to setSelectedCards. A null reply or one
// without "ids" gives an empty list, which clears the party.
void QOXUnitListDeckAllLayer::handleRecommendReply(KWJSON* json)
{
    KWJSON* ids = json != nullptr ? json->getArrayByKey("ids") : nullptr;
    std::vector<long long> memberCardIds;
    for (int i = 0, n = ids != nullptr ? ids->getDataSize() : 0; i < n; ++i) {
        KWJSON::Node item = KWJSON::getJsonDataByIndex(ids->getJsonData(), i);
        long long memberCardId = 0;
        // The server writes ids as texts; anything else names no unit.
        if (!item || item->kind() != engine::JsonNode::Kind::String ||
            !QOXDecimalId::fromText(std::string_view(item->text()), memberCardId, false)) {
            engine::Log::warning(kTag, "a recommended unit id is not an id text; it is skipped");
            memberCardId = 0;
        }
        memberCardIds.push_back(memberCardId);
    }
    setSelectedCards(memberCardIds);
}

// ---- saving --------------------------------------------------------------------------------

void QOXUnitListDeckAllLayer::setRequestParamOfDeckSetAll(QOXHttpConnection::RequestParam& param) const
{
    QOXUnitListDeckAllDataSource* source = getDeckAllDataSource();
    if (source == nullptr || source->getUnitSelector() == nullptr) {
        return;
    }
    param.path = source->getDeckSetUrl();
    param.tag = kTagDeckSetAll;
    param.appendPostData(kDeckNumberParameter, std::to_string(source->getDeckNumber()));
    // One field per filled slot: a unit with selection number 3 is sent as "deck3" with its member
    // card id. Empty slots get no field.
    for (const QOXUnit* unit : source->getUnitSelector()->getSelectedAtList()) {
        param.appendPostData("deck" + std::to_string(unit->getSelectionNumber()),
                             QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    }
}

// Sends the party after two checks: it must hold at least one unit, and slot 1 must be filled. A
// refusal leaves a parked action where it is, so that the player can close the warning and choose
// again in the confirmation.
void QOXUnitListDeckAllLayer::decisionSelection()
{
    QOXUnitListDataSource* source = getDataSource();
    QOXUnitContainerSelector* selector = source != nullptr ? source->getUnitSelector() : nullptr;
    if (selector == nullptr) {
        return;
    }
    if (selector->countSelected() == 0) {
        showDialogWhenAnyoneNotSet();
        return;
    }
    if (selector->getSelectedBySelectionNumber(1) == nullptr) {
        showDialogWhenLeaderNotSet();
        return;
    }
    QOXHttpConnection::RequestParam param;
    setRequestParamOfDeckSetAll(param);
    if (!param.path.empty()) {
        startConnectionByBothDirection(param);
    }
}

// Runs when the server has taken the party. The stored copy is brought up to date first, so that a
// page change started below no longer finds unsaved changes.
void QOXUnitListDeckAllLayer::handleDeckSetAllReply(KWJSON* json)
{
    QOXUnitListDeckAllDataSource* source = getDeckAllDataSource();
    if (source == nullptr) {
        return;
    }
    source->updateDeckSetsOfBeforeChange();
    // A move the player had asked for before saving wins over the page named by the reply.
    if (_actionOfAfterChangedConfirm) {
        executeActionOfAfterChangedConfirm();
        return;
    }
    std::string url = json != nullptr ? json->getStringByKey("return_url", "") : "";
    // Without a "return_url" the page goes to the party's own page, built from its number.
    if (url.empty()) {
        char deckPage[64];
        std::snprintf(deckPage, sizeof deckPage, kDeckPageFormat, source->getDeckNumber());
        url = deckPage;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

// The base sees each reply first. Its result is passed on only for tags this page does not handle
// itself.
bool QOXUnitListDeckAllLayer::handleSuccess(HttpConnector* connector)
{
    const bool finished = QOXUnitListBaseLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return finished;
    }
    const std::string tag = subject->getRequestParam().tag;
    if (tag == kTagDeckRecommend) {
        handleRecommendReply(subject->getJson());
        return true;
    }
    if (tag == kTagDeckSetAll) {
        handleDeckSetAllReply(subject->getJson());
        // The busy indicator stays while the next page takes over.
        return false;
    }
    return finished;
}

// ---- dialogs -------------------------------------------------------------------------------

MenuItemImageWithTitle* QOXUnitListDeckAllLayer::createButton(const std::string& title, const std::string& image,
                                                              float fontSize, int tag)
{
    // The same image serves both the normal and the pressed state.
    MenuItemImageWithTitle* item = MenuItemImageWithTitle::create(image, image);
    if (item == nullptr) {
        return nullptr;
    }
    item->setupLabel(title, kInfoDialogFont, fontSize);
    item->setTag(tag);
    return item;
}

// Shows an info dialog with this page as its observer, so presses arrive in selectedMenu. The
// modal layer has no close button of its own.
void QOXUnitListDeckAllLayer::displayDialog(QOXInfoDialog* dialog)
{
    KWScene* scene = runningKWScene();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    if (scene == nullptr || modal == nullptr || dialog == nullptr) {
        return;
    }
    dialog->setObserver(this);
    dialog->setTag(kInfoDialogTag);
    dialog->setToHandleTouchOnlyOnFrame(true);
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kModalBackgroundOpacity);
    modal->addContentsNode(dialog);
    // Over whatever is shown: the confirmation stays below a warning.
    scene->displayModalLayer(modal);
}

void QOXUnitListDeckAllLayer::showWarningDialog(const std::string& message)
{
    if (runningKWScene() == nullptr) {
        return;
    }
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(kInfoDialogFile);
    if (dialog == nullptr) {
        return;
    }
    // The font size is given for a design width of 640; a width of 960 gives a scale of 1.5.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    std::vector<engine::MenuItem*> items;
    if (MenuItemImageWithTitle* ok = createButton("OK", kBlueButtonImage, kInfoDialogFontSize * scale, kOkButtonTag)) {
        items.push_back(ok);
    }
    dialog->setupText(message);
    dialog->setupMenuItems(items);
    displayDialog(dialog);
}

void QOXUnitListDeckAllLayer::showDialogWhenAnyoneNotSet()
{
    showWarningDialog(kNoUnitsText);
}

void QOXUnitListDeckAllLayer::showDialogWhenLeaderNotSet()
{
    showWarningDialog(kNoLeaderText);
}

// Offers three ways on: discard, save or stay. Each button is told apart later by its tag in
// selectedMenu.
void QOXUnitListDeckAllLayer::showDialogWhenChangedConfirm()
{
    if (runningKWScene() == nullptr) {
        return;
    }
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(kInfoDialogFile);
    if (dialog == nullptr) {
        return;
    }
    engine::Array* items = engine::Array::create();
    MenuItemImageWithTitle* discard =
        createButton("Discard\nChanges", kBlueButtonImage, kConfirmFontSize, kDiscardButtonTag);
    MenuItemImageWithTitle* set = createButton("Set\nChanges", kBlueButtonImage, kConfirmFontSize, kSetButtonTag);
    MenuItemImageWithTitle* back = createButton("Back", kRedButtonImage, kConfirmFontSize, kBackButtonTag);
    // createButton may return null, so both loops test each item; a button that could not be made
    // is simply left out.
    for (MenuItemImageWithTitle* twoLines : {discard, set}) {
        if (engine::Label* label = twoLines != nullptr ? twoLines->getLabel() : nullptr) {
            label->setLineHeight(kConfirmTitleLineHeight);
            label->setPositionY(kConfirmTitleY);
        }
    }
    for (MenuItemImageWithTitle* item : {discard, set, back}) {
        if (item != nullptr) {
            items->addObject(item);
        }
    }
    dialog->setupText(kChangedConfirmText);
    dialog->setMenuColumnCount(2);
    dialog->setupMenuItems(items, kConfirmItemSpacing);
    // Room for the two-line titles.
    if (engine::Scale9Sprite* frame = dialog->getBGFrame()) {
        const engine::Size size = frame->getPreferredSize();
        frame->setPreferredSize(engine::Size(size.width, size.height + kConfirmFrameGrowth));
    }
    if (engine::Node* menu = dialog->getMenuNode()) {
        menu->setPositionY(menu->getPositionY() + kConfirmMenuRise);
    }
    if (engine::Label* text = dialog->getTextLabel()) {
        text->setPositionY(text->getPositionY() + kConfirmTextRise);
    }
    displayDialog(dialog);
}

// Serves both the one-button warnings and the confirmation.
void QOXUnitListDeckAllLayer::selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item)
{
    QOXUnitListBaseLayer::selectedMenu(dialog, item);
    if (item == nullptr) {
        return;
    }
    switch (item->getTag()) {
    case kOkButtonTag:
        QOXPageLayer::playSEClick();
        // The confirmation below, if any, shows again.
        dismissModalLayer();
        break;
    case kBackButtonTag:
        QOXPageLayer::playSEClick();
        initBack();
        break;
    case kDiscardButtonTag:
        // The party is put back before the parked action runs, so the page is left with nothing
        // unsaved.
        revertToBeforeOfDeckSets();
        executeActionOfAfterChangedConfirm();
        break;
    case kSetButtonTag:
        // Saving is asynchronous: the parked action stays in place and runs from
        // handleDeckSetAllReply once the server has accepted the party.
        decisionSelection();
        break;
    default:
        break;
    }
}

// ---- leaving -------------------------------------------------------------------------------

bool QOXUnitListDeckAllLayer::showDialogIfChangedDeckSets(std::function<void()> action)
{
    // A parked action means the question has already been put. When the action runs, it calls the
    // same method again and comes back here; false lets it through instead of asking a second
    // time.
    if (_actionOfAfterChangedConfirm) {
        return false;
    }
    QOXUnitListDeckAllDataSource* source = getDeckAllDataSource();
    if (source == nullptr || !source->isChangedDeckSets()) {
        return false;
    }
    _actionOfAfterChangedConfirm = std::move(action);
    showDialogWhenChangedConfirm();
    QOXPageLayer::playSEClick();
    return true;
}

// Stays on the page: the parked move is dropped, so the next attempt to leave asks again if there
// are still changes.
void QOXUnitListDeckAllLayer::initBack()
{
    dismissModalLayer();
    _actionOfAfterChangedConfirm = nullptr;
}

void QOXUnitListDeckAllLayer::executeActionOfAfterChangedConfirm()
{
    // The action may lead away from the page; the page stays whole until it has run.
    engine::RefPtr<QOXUnitListDeckAllLayer> keep(this);
    dismissModalLayer();
    if (_actionOfAfterChangedConfirm) {
        // The member stays set while the action runs, because showDialogIfChangedDeckSets relies
        // on it. The copy keeps the running function alive even if the action clears the member,
        // and the member is cleared only afterwards.
        const std::function<void()> action = _actionOfAfterChangedConfirm;
        action();
    }
    _actionOfAfterChangedConfirm = nullptr;
}

void QOXUnitListDeckAllLayer::back()
{
    // The parked action is this very method: with unsaved changes the first call stops here, and
    // the second, made after the answer, reaches the base.
    if (showDialogIfChangedDeckSets([this] { back(); })) {
        return;
    }
    QOXUnitListBaseLayer::back();
}

void QOXUnitListDeckAllLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // An open dialog takes the back key before the page does: the key dismisses it and drops a
    // parked move instead of leaving.
    KWScene* scene = pageScene();
    if (scene != nullptr && scene->getDisplayedModalLayer() != nullptr) {
        initBack();
        return;
    }
    QOXUnitListBaseLayer::keyClick(key);
}

// The pattern shared with the three methods below: units the target page does not apply to are
// turned away, unsaved changes are asked about, and only then does the page change.
void QOXUnitListDeckAllLayer::onSetEquipment(QOXUnit* unit, int category)
{
    if (unit == nullptr || unit->getMaster().mate_type != 0) {
        return;
    }
    // The question may be answered much later, so the parked function holds its own reference to
    // the unit and does not rely on the caller's pointer.
    engine::RefPtr<QOXUnit> kept(unit);
    if (showDialogIfChangedDeckSets([this, kept, category] { onSetEquipment(kept.get(), category); })) {
        return;
    }
    QOXUnitListDeckAllDataSource* source = getDeckAllDataSource();
    Url* url = equipmentSetUrl(unit, category);
    if (url == nullptr || source == nullptr) {
        return;
    }
    // The equipment page comes back to this party.
    url->appendGetParamater(kDeckNumberParameter, source->getDeckNumber());
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
    dismissModalLayer();
}

void QOXUnitListDeckAllLayer::onJummpToCollection(QOXUnit* unit)
{
    // Checked before the question, so a unit hidden from the collection never brings up the
    // confirmation.
    if (unit == nullptr || unit->getMaster().hide_flg == 1) {
        return;
    }
    engine::RefPtr<QOXUnit> kept(unit);
    if (showDialogIfChangedDeckSets([this, kept] { onJummpToCollection(kept.get()); })) {
        return;
    }
    QOXUnitListBaseLayer::onJummpToCollection(unit);
}

void QOXUnitListDeckAllLayer::onJummpToMix(QOXUnit* unit)
{
    if (unit == nullptr || unit->getMaster().mate_type != 0) {
        return;
    }
    engine::RefPtr<QOXUnit> kept(unit);
    if (showDialogIfChangedDeckSets([this, kept] { onJummpToMix(kept.get()); })) {
        return;
    }
    QOXUnitListBaseLayer::onJummpToMix(unit);
}

void QOXUnitListDeckAllLayer::onJummpToEvo(QOXUnit* unit)
{
    // Only a positive evo_flg lets the unit through; 0 and negative values end here.
    if (unit == nullptr || unit->getMaster().evo_flg <= 0) {
        return;
    }
    engine::RefPtr<QOXUnit> kept(unit);
    if (showDialogIfChangedDeckSets([this, kept] { onJummpToEvo(kept.get()); })) {
        return;
    }
    QOXUnitListBaseLayer::onJummpToEvo(unit);
}
