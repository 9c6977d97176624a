/*
 * Runs a unit list page from request to selection. onEnter hides the page, builds the select layer
 * and asks for the list; the reply fills the data source, is sorted and filtered, and then the
 * page is shown. Taps come in through selectedUnit, which checks the unit and hands it to a
 * handler by mode. The data source's container is the shared state: a new reply replaces its
 * units, so units held elsewhere are traced by member card id. Sort and filter conditions are held
 * as copies, and icons are redrawn through updateUnitIcons or updateUnitList.
 */
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Core/Widget/QOXIconList.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitFilter.h"
#include "QOX/Unit/QOXUnitFilterAttr.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitFilterRare.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitSortPanel.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTag = "QOXUnitListBaseLayer";
constexpr int kEquipmentSetPageId = 20;
constexpr int kCollectionPageId = 4;
constexpr const char* kCardIdParameter = "card_id";

} // namespace

// Created here because later code reads the conditions and filter arrays without null checks, even
// before the first reply.
QOXUnitListBaseLayer::QOXUnitListBaseLayer()
    : _sortCondition(QOXUnitSortCondition::create()), _filterCondition(QOXUnitFilterCondition::create()),
      _forceSortCondition(QOXUnitSortCondition::create()), _defaultFilters(engine::Array::create()),
      _forceFilters(engine::Array::create())
{
}

QOXUnitListBaseLayer::~QOXUnitListBaseLayer()
{
    // The panel controller and the select layer both hold a way back to this page. The links are
    // cut here so that neither calls a page that is gone.
    if (_detail) {
        // The controller may sit in a modal layer that outlives the page.
        _detail->setObserver(nullptr);
        _detail->removeAllChildren();
    }
    if (_selectLayer) {
        _selectLayer->setUnitListLayer(nullptr);
    }
}

bool QOXUnitListBaseLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    // The data source is in place before onEnter sends the request, so the reply finds somewhere
    // to go.
    initDataSource();
    return true;
}

void QOXUnitListBaseLayer::onEnter()
{
    QOXPageLayer::onEnter();
    KWScene* scene = pageScene();
    if (scene != nullptr) {
        scene->hideHeader();
    }
    // The link's unit id is stored before the request goes out, because handling the list reply is
    // what looks it up.
    setupWithUrlParameter();
    initSubLayers();
    // Shown when the list arrives.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    setRequestParamOfUnitLists(param);
    startConnectionByBothDirection(param);
    // Paired with the call in onExit, so the page stops observing keys when it leaves the screen.
    observeKeyEvents(true);
    // One controller for the page's whole life, moved from modal layer to modal layer; it builds
    // its panel now, before any unit is chosen.
    if (!_detail) {
        if (QOXUnitListDetail* detail = QOXUnitListDetail::create()) {
            detail->setObserver(this);
            detail->initSubLayers();
            _detail = detail;
        }
    }
}

void QOXUnitListBaseLayer::onExit()
{
    QOXPageLayer::onExit();
    observeKeyEvents(false);
}

bool QOXUnitListBaseLayer::handleSuccess(HttpConnector* connector)
{
    // The base handles the reply first; the tag set by the request builders then picks the
    // handler. Lock and sort replies match neither tag and end with the base's handling.
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    const std::string tag = subject->getRequestParam().tag;
    if (tag == kTagUnitList) {
        handleUnitListReply(subject->getJson());
    } else if (tag == kTagUnitSetLeader) {
        handleSetLeaderReply();
    }
    return true;
}

void QOXUnitListBaseLayer::handleUnitListReply(KWJSON* json)
{
    // The reply replaces the container's units: the remembered unit and its icon would point at
    // what is freed, so only the member card id is kept.
    _selectingUnit = nullptr;
    _selectingIcon = nullptr;
    // The search for a linked unit comes after setup, since the unit can be found only once the
    // container is filled.
    setup(json);
    setVisible(true);
    showUnitDetailsIfUnitIdSpecified();
}

void QOXUnitListBaseLayer::handleSetLeaderReply()
{
    QOXUnitContainer* container = _dataSource ? _dataSource->getUnitContainer() : nullptr;
    // Looked up by card id rather than through _selectingUnit, which a list reply sets to null. Id
    // 0 stands for no selection and is not searched.
    QOXUnit* unit = container != nullptr && _selectingMemberCardId != 0
                        ? container->getUnitByMemberCardId(_selectingMemberCardId)
                        : nullptr;
    if (unit == nullptr) {
        // The list no longer holds the unit: the marks stay as they are rather than show no leader.
        engine::Log::warning(kTag, "the new leader is not in the list; leader marks left as they are");
        return;
    }
    updateLeader(unit);
    // A panel without a parent is not on display, so its button is left alone.
    if (_detail && _detail->getParent() != nullptr) {
        _detail->updateLeaderButton();
    }
}

void QOXUnitListBaseLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
}

// ---- lifecycle -----------------------------------------------------------------------------

void QOXUnitListBaseLayer::initDataSource()
{
    setDataSource(QOXUnitListDataSource::create());
}

void QOXUnitListBaseLayer::setDataSource(QOXUnitListDataSource* dataSource)
{
    // Null is ignored, so a source once set is not lost to a failed create.
    if (dataSource != nullptr) {
        _dataSource = dataSource;
    }
}

void QOXUnitListBaseLayer::setupDataSource(KWJSON* json)
{
    if (json != nullptr && _dataSource) {
        _dataSource->setup(json);
    }
}

void QOXUnitListBaseLayer::initSubLayers()
{
    initSelectLayer(this);
}

void QOXUnitListBaseLayer::initSelectLayer(engine::Node* node)
{
    adoptSelectLayer(QOXUnitListSelectBaseLayer::createFromCcbi(), node);
}

void QOXUnitListBaseLayer::adoptSelectLayer(QOXUnitListSelectBaseLayer* layer, engine::Node* node)
{
    // A failed load leaves the present layer and its links as they were.
    if (layer == nullptr) {
        return;
    }
    layer->setUnitListLayer(this);
    if (_selectLayer && _selectLayer != layer) {
        // Entering again builds a new one; the old one must not stay on screen beneath it.
        _selectLayer->setUnitListLayer(nullptr);
        _selectLayer->removeFromParent();
    }
    if (node != nullptr) {
        node->addChild(layer);
    }
    _selectLayer = layer;
}

void QOXUnitListBaseLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathUnitList;
    param.tag = kTagUnitList;
}

void QOXUnitListBaseLayer::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    // Order matters: the sort and filter run over the container that the data source fills from
    // the same reply.
    setupHeaderAndFooter(json);
    setupDataSource(json);
    setupSortAndFilter(json);
}

// ---- requests ------------------------------------------------------------------------------

void QOXUnitListBaseLayer::setRequestParamOfUnitSetLeader(QOXHttpConnection::RequestParam& param, QOXUnit* unit)
{
    // A refused unit leaves param.path empty, and callers take an empty path as the sign to send
    // nothing. Card id 0 names no card, so there would be nothing to tell the server.
    if (unit == nullptr || unit->getParameter().t_member_card_id == 0) {
        return;
    }
    param.path = kPathUnitSetLeader;
    param.tag = kTagUnitSetLeader;
    param.appendPostData("cardId", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
}

void QOXUnitListBaseLayer::setRequestParamOfUnitLock(QOXHttpConnection::RequestParam& param, QOXUnit* unit)
{
    // Same contract as the leader request: an empty path afterwards means nothing is to be sent.
    if (unit == nullptr || unit->getParameter().t_member_card_id == 0) {
        return;
    }
    param.path = kPathUnitLock;
    param.tag = kTagUnitLock;
    param.appendPostData("cardId", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
}

void QOXUnitListBaseLayer::setRequestParamOfUnitSort(QOXHttpConnection::RequestParam& param,
                                                     const QOXUnitSortCondition* sort,
                                                     const QOXUnitFilterCondition* filter)
{
    if (sort == nullptr || filter == nullptr) {
        return;
    }
    param.path = kPathUnitSort;
    param.tag = kTagUnitSort;
    // The sort and filter keys are the ones setupSortAndFilter reads back from a list reply. A
    // descending sort by priority 3 is sent as sort_priority 3 and sort_order 1; an ascending one
    // has sort_order 0.
    param.appendPostData("sort_priority", std::to_string(sort->getSortPriority()));
    param.appendPostData("sort_order", sort->isDescOrder() ? "1" : "0");
    param.appendPostData("filter_locked", std::to_string(filter->getLockedFilter()));
    param.appendPostData("filter_mate", std::to_string(filter->getMaterialFilter()));
    param.appendPostData("filter_attr", std::to_string(filter->getAttributeFilter()));
    param.appendPostData("filter_rare", std::to_string(filter->getRareFilter()));
    param.appendPostData("share_number", std::to_string(QOXPageLayer::getSortShareNumber(getPageId())));
}

// ---- conditions ----------------------------------------------------------------------------

QOXUnitSortCondition* QOXUnitListBaseLayer::getSortCondition() const
{
    // A copy goes out, so a caller's edits do not reach the page until the condition is handed
    // back.
    return QOXUnitSortCondition::createCopy(*_sortCondition);
}

void QOXUnitListBaseLayer::setSortCondition(const QOXUnitSortCondition* condition)
{
    if (condition != nullptr) {
        _sortCondition = QOXUnitSortCondition::createCopy(*condition);
    }
}

QOXUnitFilterCondition* QOXUnitListBaseLayer::getFilterCondition() const
{
    // As with the sort, the caller gets a copy of its own to change.
    return QOXUnitFilterCondition::createCopy(*_filterCondition);
}

void QOXUnitListBaseLayer::setFilterCondition(const QOXUnitFilterCondition* condition)
{
    if (condition != nullptr) {
        _filterCondition = QOXUnitFilterCondition::createCopy(*condition);
    }
}

void QOXUnitListBaseLayer::setSelectingUnit(QOXUnit* unit)
{
    _selectingUnit = unit;
    // The id is kept beside the pointer because it outlives the list: handleUnitListReply clears
    // the pointer, while a leader reply can still find the unit by its id. A null unit resets the
    // id to 0.
    _selectingMemberCardId = unit != nullptr ? unit->getParameter().t_member_card_id : 0;
}

// ---- the detail panel ----------------------------------------------------------------------

void QOXUnitListBaseLayer::showUnitDetails(QOXUnit* unit, QOXUnitIcon* icon)
{
    if (unit == nullptr || unit->getCategory() != 0 || !_detail) {
        return;
    }
    KWScene* scene = pageScene();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    // Scene and modal are checked before the unit is remembered, so a panel that cannot be shown
    // leaves the current selection unchanged.
    if (scene == nullptr || modal == nullptr) {
        return;
    }
    setSelectingUnit(unit);
    setSelectingIcon(icon);
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kDetailBackgroundOpacity);
    // The one controller may still hang in the previous modal layer, and a node has to leave its
    // parent before it is added to another.
    if (_detail->getParent() != nullptr) {
        _detail->removeFromParent();
    }
    // The target and the evolution material counts are set before the controller joins the new
    // layer, so it goes on display with this unit and not the last one.
    _detail->setTarget(unit);
    _detail->setEvoMateNum(_dataSource ? _dataSource->getEvoMateNum() : nullptr);
    modal->addContentsNode(_detail.get());
    scene->dismissAndDisplayModalLayer(modal);
}

void QOXUnitListBaseLayer::updateUnitDetails(QOXUnit* unit, QOXUnitIcon* icon)
{
    // Swaps the unit inside a panel that is already built, without a new modal layer. With no
    // panel there is nothing to update, and the remembered selection stays.
    if (!_detail || unit == nullptr || _detail->getDetailLayer() == nullptr) {
        return;
    }
    setSelectingUnit(unit);
    setSelectingIcon(icon);
    _detail->setTarget(unit);
    QOXUnitListDetailLayer* panel = _detail->getDetailLayer();
    panel->update(unit, _dataSource ? _dataSource->getEvoMateNum() : nullptr);
    panel->playTimeline(QOXUnitListDetailLayer::getTimelineNameForExchangeUnit(unit));
}

bool QOXUnitListBaseLayer::showUnitDetailsIfUnitIdSpecified()
{
    QOXUserSelectDataCache* cache = QOXUserSelectDataCache::sharedInstance();
    // -1 means no unit was asked for. A stored id of 500 is read here, the key goes back to -1,
    // and the unit with card id 500 is looked up; the next list reply reads -1 and opens nothing.
    const long long memberCardId = cache->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, -1);
    // The choice is used once, found or not.
    cache->setLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, -1);
    QOXUnitContainer* container = _dataSource ? _dataSource->getUnitContainer() : nullptr;
    if (memberCardId == -1 || container == nullptr) {
        return false;
    }
    QOXUnit* unit = container->getUnitByMemberCardId(memberCardId);
    if (unit == nullptr) {
        return false;
    }
    // The unit is in the list but there is no grid to select it in, so the result tells just that
    // it was found.
    if (!_selectLayer) {
        return true;
    }
    // Goes through selectedUnit like a tap. A unit that fails the checks there opens no panel,
    // though the result is still true.
    selectedUnit(unit, iconOfUnit(unit), kModeDetail);
    return true;
}

void QOXUnitListBaseLayer::setupWithUrlParameter()
{
    auto* scene = dynamic_cast<QOXBaseScene*>(pageScene());
    // Parameters are looked up by this page's id. A scene of another kind or a page without
    // parameters leaves text null below, which ends the method without a log line.
    engine::Dictionary* parameters = scene != nullptr ? scene->getUrlParametersById(getPageId()) : nullptr;
    // A link without the key (or with it empty) asks for no unit; only a value that is there and no
    // id is logged.
    const auto* text = parameters != nullptr
                           ? dynamic_cast<const engine::String*>(parameters->objectForKey(kCardIdParameter))
                           : nullptr;
    if (text == nullptr || text->getString().empty()) {
        return;
    }
    long long memberCardId = 0;
    if (!QOXDecimalId::fromText(text->getCString(), memberCardId, false)) {
        engine::Log::warning(kTag, "the link's card_id is not a unit id; no unit is opened");
        return;
    }
    QOXUserSelectDataCache::sharedInstance()->setLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID,
                                                               memberCardId);
}

// ---- detail observer -----------------------------------------------------------------------

void QOXUnitListBaseLayer::onSetUnitToLock(QOXUnit* unit)
{
    // A list reply since the panel opened has made new units: the grid's unit of that id takes
    // the flag the panel set.
    QOXUnit* listed = listedUnitOf(unit);
    // When the panel's unit is itself the listed one, it already carries the flag and this block
    // has nothing to copy.
    if (listed != nullptr && listed != unit) {
        listed->setLockStatus(unit->isLocked());
        if (QOXUnitIcon* icon = iconOfUnit(listed)) {
            icon->update(listed, sortInfoOf(listed));
        }
    }
    // handleUnitListReply sets _selectingIcon to null, so after a new list this step is skipped
    // and the redraw above does the work.
    if (_selectingIcon != nullptr && unit != nullptr) {
        _selectingIcon->update(unit, sortInfoOf(unit));
    }
    // Sends the lock request by way of the usual checks. The icons were redrawn first, without
    // waiting for the server.
    selectedUnit(unit, _selectingIcon, kModeLock);
}

void QOXUnitListBaseLayer::onSetUnitToLeader(QOXUnit* unit)
{
    setLeader(unit);
}

void QOXUnitListBaseLayer::setLeader(engine::Ref* object)
{
    auto* unit = dynamic_cast<QOXUnit*>(object);
    // A unit that already leads is refused, so pressing the button again sends no needless
    // request.
    if (unit == nullptr || !unit->isHas() || unit->isLeader()) {
        return;
    }
    QOXPageLayer::playSEClick();
    QOXHttpConnection::RequestParam param;
    setRequestParamOfUnitSetLeader(param, unit);
    if (!param.path.empty()) {
        // The leader marks wait for the reply here, and handleSetLeaderReply moves them.
        // selectedUnitWithLeader instead moves them as soon as it has sent its request.
        startConnectionByBothDirection(param);
    }
}

void QOXUnitListBaseLayer::changeDetailUnit(QOXUnit* unit, int step)
{
    QOXUnitContainer* container = _dataSource ? _dataSource->getUnitContainer() : nullptr;
    // The panel's unit may be of a list a reply has replaced: the step starts from its successor.
    QOXUnit* from = listedUnitOf(unit);
    if (from == nullptr || container == nullptr || !_detail) {
        return;
    }
    // The search starts at the id of the listed unit and goes step places on. If it finds nothing,
    // the panel stays on its present unit.
    auto* found = dynamic_cast<QOXUnit*>(container->getContentsByShiftIndex(from->getId(), step, true, _detail.get()));
    if (found != nullptr) {
        updateUnitDetails(found, iconOfUnit(found));
    }
}

void QOXUnitListBaseLayer::onSetEquipment(QOXUnit* unit, int category)
{
    // A unit whose mate_type is not 0 gets no equipment page, the same test that keeps it from
    // being made leader in selectedUnitWithLeader.
    if (unit == nullptr || unit->getMaster().mate_type != 0) {
        return;
    }
    Url* url = equipmentSetUrl(unit, category);
    if (url == nullptr) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
    dismissModalLayer();
}

Url* QOXUnitListBaseLayer::equipmentSetUrl(const QOXUnit* unit, int category)
{
    Url* url = Url::create();
    if (url == nullptr) {
        return nullptr;
    }
    // The unit travels by member card id, which still names it after this list is replaced, and
    // the jump id of the current page goes along under r. The unit must not be null;
    // onSetEquipment checks that before calling.
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kEquipmentSetPageId));
    url->appendGetParamater("category", category);
    url->appendGetParamater("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    url->appendGetParamater("r", QOXPageCreator::getJumpIdOfCurrentPage());
    return url;
}

void QOXUnitListBaseLayer::onJummpToCollection(QOXUnit* unit)
{
    if (unit == nullptr || unit->getMaster().hide_flg == 1) {
        return;
    }
    // The modal layer is dismissed only when the menu page scene is the one running; under another
    // scene it is left as it is.
    if (SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        dismissModalLayer();
    }
    Url* url = Url::create();
    if (url == nullptr) {
        return;
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kCollectionPageId));
    url->appendGetParamater("r", QOXPageCreator::getJumpIdOfCurrentPage());
    url->appendGetParamater("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    url->appendGetParamater("m_card_id", unit->getMaster().m_card_id);
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
    QOXPageLayer::playSEClick();
}

// ---- navigation and keys -------------------------------------------------------------------

void QOXUnitListBaseLayer::back()
{
    // The address to return to comes from the data source, so without one there is nowhere to go.
    if (!_dataSource) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(_dataSource->getBackUrl());
    }
}

void QOXUnitListBaseLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // One press undoes one thing: first the info dialog, then a modal layer, and with neither open
    // the page itself goes back.
    if (auto* dialog = dynamic_cast<QOXInfoDialog*>(getChildByTag(kInfoDialogTag))) {
        closeDialog(dialog);
        return;
    }
    KWScene* scene = pageScene();
    if (scene == nullptr || scene->getDisplayedModalLayer() == nullptr) {
        back();
        return;
    }
    QOXPageLayer::playSECancel();
    scene->dismissModalLayer();
}

void QOXUnitListBaseLayer::selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item)
{
    // Items are told apart by tag. An item with another tag, or none at all, leaves the dialog
    // open.
    if (item != nullptr && item->getTag() == kInfoDialogOkTag) {
        closeDialog(dialog);
    }
}

void QOXUnitListBaseLayer::closeDialog(QOXInfoDialog* dialog)
{
    if (dialog == nullptr) {
        return;
    }
    dialog->removeFromParent();
    QOXPageLayer::playSEClick();
}

void QOXUnitListBaseLayer::showLeaderSettedDialog()
{
    dismissModalLayer();
    // The modal layer closes in either case, but the dialog needs the unit's name, and the unit is
    // forgotten if a list reply has come in since it was chosen.
    if (_selectingUnit == nullptr) {
        return;
    }
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(kInfoDialogFile);
    if (dialog == nullptr) {
        return;
    }
    std::vector<engine::MenuItem*> items;
    if (MenuItemImageWithTitle* ok = MenuItemImageWithTitle::create(kInfoDialogButtonImage, kInfoDialogButtonImage)) {
        // Sized against a frame 640 wide: at 1280 the scale is 2 and the font doubles, at 320 it
        // is halved.
        const float scale = engine::Director::getInstance()->getFrameSize().width / 640.0f;
        ok->setupLabel("OK", kInfoDialogFont, kInfoDialogFontSize * scale);
        ok->setTag(kInfoDialogOkTag);
        items.push_back(ok);
    }
    // keyClick finds the dialog by this tag, so the back key can close it.
    dialog->setTag(kInfoDialogTag);
    dialog->setObserver(this);
    dialog->setupText("Set " + _selectingUnit->getMaster().name + "\nas Leader.");
    dialog->setupMenuItems(items);
    addChild(dialog);
}

void QOXUnitListBaseLayer::updateLeader(QOXUnit* unit)
{
    QOXUnitContainer* container = _dataSource ? _dataSource->getUnitContainer() : nullptr;
    engine::Array* changed = engine::Array::create();
    if (container == nullptr || changed == nullptr) {
        return;
    }
    // The old leader is cleared before the new one is set, so naming the present leader again
    // still ends with it marked. Both go into the array because both icons need a redraw. A null
    // unit just clears the old mark.
    if (QOXUnit* leader = container->getLeaderUnit()) {
        leader->setLeaderStatus(false);
        changed->addObject(leader);
    }
    if (unit != nullptr) {
        unit->setLeaderStatus(true);
        changed->addObject(unit);
    }
    updateUnitIcons(changed);
}

// ---- helpers -------------------------------------------------------------------------------

QOXUnit* QOXUnitListBaseLayer::listedUnitOf(QOXUnit* unit) const
{
    QOXUnitContainer* container = _dataSource ? _dataSource->getUnitContainer() : nullptr;
    if (unit == nullptr || container == nullptr) {
        return nullptr;
    }
    // An id alone is not enough: after a reply it may belong to another object, so the pointer
    // must match as well. Otherwise the member card id finds the successor, and a card id of 0
    // finds none.
    if (container->getUnitById(unit->getId()) == unit) {
        return unit;
    }
    const long long memberCardId = unit->getParameter().t_member_card_id;
    return memberCardId != 0 ? container->getUnitByMemberCardId(memberCardId) : nullptr;
}

void QOXUnitListBaseLayer::dropFromSelection(QOXUnit* unit)
{
    QOXUnitContainerSelector* selector = _dataSource ? _dataSource->getUnitSelector() : nullptr;
    if (unit != nullptr && selector != nullptr) {
        // The selector gives back the units to redraw, and updateUnitIcons renews the grey-out
        // along with them.
        updateUnitIcons(selector->unselectByID(unit->getId(), isAlignSelectionNumber(), isCanSelectFilteredUnit()));
    }
}

void QOXUnitListBaseLayer::showAlertOnPage(const char* message, engine::SEL_CALLFUNCN ok)
{
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    // An alert does not push aside a modal layer that is already open; the message is dropped
    // instead.
    if (scene == nullptr || scene->getDisplayedModalLayer() != nullptr) {
        return;
    }
    KWAlertLayer* alert = KWAlertLayer::create(message, this, ok);
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    if (alert == nullptr || modal == nullptr) {
        return;
    }
    alert->setToHandleTouchOnlyOnFrame(true);
    // Fixes the height and keeps the width the alert came with.
    alert->setFrameSize(engine::Size(alert->getFrameSize().width, kAlertFrameHeight));
    // The page stays in full view behind the alert.
    modal->setBGColor(engine::Color3B::BLACK, 0);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(alert);
    scene->dismissAndDisplayModalLayer(modal);
}

QOXUnitIcon* QOXUnitListBaseLayer::iconOfUnit(const QOXUnit* unit) const
{
    // Null is a normal answer here: the select layer may not exist yet, or the unit may have no
    // icon in the grid. Callers have to allow for it.
    if (unit == nullptr || !_selectLayer || _selectLayer->getPicker() == nullptr) {
        return nullptr;
    }
    QOXIconList* icons = _selectLayer->getPicker()->getIconList();
    return icons != nullptr ? icons->getIconByUnitDataId(unit->getId()) : nullptr;
}

std::string QOXUnitListBaseLayer::sortInfoOf(const QOXUnit* unit) const
{
    // The text goes by the stored sort priority, even while a forced sort orders the list. The
    // unit must not be null.
    return unit->getUnitInfoBySortType(_sortCondition->getSortPriority());
}

// ---- selection -----------------------------------------------------------------------------

void QOXUnitListBaseLayer::selectedUnit(engine::Ref* object, QOXUnitIcon* icon, int mode)
{
    auto* unit = dynamic_cast<QOXUnit*>(object);
    // The gate before the mode handlers: the unit must pass isHas, and unless filtered units may
    // be selected it must pass isValid too. Anything else, including an object that is no unit, is
    // dropped without a sound.
    if (unit == nullptr || !unit->isHas() || (!_canSelectFilteredUnit && !unit->isValid())) {
        return;
    }
    manageSelectionOfUnit(unit, icon, mode);
}

void QOXUnitListBaseLayer::manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    // The mode comes from the caller and not from a field, which lets a linked unit open its
    // details or the panel send a lock whatever mode the grid is in. An unknown mode does nothing.
    switch (mode) {
    case kModeNone:
        selectedUnitWithNone(unit, icon, mode);
        break;
    case kModeDetail:
        selectedUnitWithDetail(unit, icon, mode);
        break;
    case kModeLock:
        selectedUnitWithLocked(unit, icon, mode);
        break;
    case kModeLeader:
        selectedUnitWithLeader(unit, icon, mode);
        break;
    case kModeMultiSelection:
        selectedUnitWithMultiSelection(unit, icon, mode);
        break;
    default:
        break;
    }
}

void QOXUnitListBaseLayer::selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* icon, int /*mode*/)
{
    // With no mode chosen a tap acts as in the detail mode and opens the panel.
    QOXPageLayer::playSEClick();
    showUnitDetails(unit, icon);
}

void QOXUnitListBaseLayer::selectedUnitWithDetail(QOXUnit* unit, QOXUnitIcon* icon, int /*mode*/)
{
    QOXPageLayer::playSEClick();
    showUnitDetails(unit, icon);
}

void QOXUnitListBaseLayer::selectedUnitWithLocked(QOXUnit* unit, QOXUnitIcon* /*icon*/, int /*mode*/)
{
    QOXPageLayer::playSEClick();
    QOXHttpConnection::RequestParam param;
    // Sends the request and changes neither the flag nor the icon. onSetUnitToLock does its redraw
    // before it comes this way.
    setRequestParamOfUnitLock(param, unit);
    if (!param.path.empty()) {
        startConnectionByUniDirection(param);
    }
}

void QOXUnitListBaseLayer::selectedUnitWithLeader(QOXUnit* unit, QOXUnitIcon* /*icon*/, int /*mode*/)
{
    if (unit == nullptr || unit->getMaster().mate_type != 0) {
        return;
    }
    QOXPageLayer::playSEClick();
    // Tapping the present leader gives the click sound but no request.
    if (unit->isLeader()) {
        return;
    }
    QOXHttpConnection::RequestParam param;
    setRequestParamOfUnitSetLeader(param, unit);
    if (!param.path.empty()) {
        startConnectionByUniDirection(param);
    }
    // The marks move at once, without waiting for the reply.
    updateLeader(unit);
}

void QOXUnitListBaseLayer::selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* icon, int mode)
{
    // The plain form passes validOnly as true; the longer one lets a caller choose.
    selectedUnitWithMultiSelection(unit, icon, mode, true);
}

void QOXUnitListBaseLayer::selectedUnitWithMultiSelection(QOXUnit* unit, QOXUnitIcon* /*icon*/, int /*mode*/,
                                                          bool validOnly)
{
    QOXUnitContainerSelector* selector = _dataSource ? _dataSource->getUnitSelector() : nullptr;
    if (unit == nullptr || selector == nullptr) {
        return;
    }
    // The limit comes from the data source, so a count of 1, as the evolution list sets, makes
    // this a single choice. The array names the units to redraw; null or empty means nothing
    // changed, hence no redraw and no sound.
    engine::Array* changed =
        selector->selectByID(unit->getId(), _dataSource->getMultiSelectionCount(), _alignSelectionNumber, validOnly);
    if (changed == nullptr || changed->count() == 0) {
        return;
    }
    updateUnitIcons(changed);
    QOXPageLayer::playSEClick();
}

void QOXUnitListBaseLayer::unselectOfMultiSelection()
{
    QOXUnitContainerSelector* selector = _dataSource ? _dataSource->getUnitSelector() : nullptr;
    if (selector != nullptr) {
        // The units given back are redrawn, so that icons do not go on showing a selection that
        // has ended.
        updateUnitIcons(selector->unselect());
    }
}

void QOXUnitListBaseLayer::updateUnitIcons(engine::Array* units)
{
    if (units != nullptr) {
        for (engine::Ref* object : *units) {
            auto* unit = dynamic_cast<QOXUnit*>(object);
            if (unit == nullptr) {
                break;
            }
            // A unit with no icon in the grid has nothing to redraw and is passed over.
            if (QOXUnitIcon* icon = iconOfUnit(unit)) {
                icon->update(unit, sortInfoOf(unit));
            }
        }
    }
    // Runs even for a null array. A changed selection can affect icons beyond the ones redrawn
    // above, so the grey-out goes over the icons in use.
    updateGrayOutOfUnitIcons();
}

void QOXUnitListBaseLayer::updateGrayOutOfUnitIcons()
{
    // Grey-out belongs to lists with multi-selection; elsewhere the icons are left as they are.
    if (!_dataSource || !_dataSource->canMultiSelection() || !_selectLayer || _selectLayer->getPicker() == nullptr) {
        return;
    }
    if (QOXIconList* icons = _selectLayer->getPicker()->getIconList()) {
        _selectLayer->updateGrayOutOfUnitIcons(icons->getUsedIcons());
    }
}

void QOXUnitListBaseLayer::updateUnitList()
{
    // The grid takes the new data first, since the grey-out below works on the icons then in use.
    if (_selectLayer) {
        _selectLayer->updateUnitList(_dataSource.get());
    }
    updateGrayOutOfUnitIcons();
}

// ---- sorting and filtering -----------------------------------------------------------------

void QOXUnitListBaseLayer::sort(const QOXUnitSortCondition* condition)
{
    QOXUnitContainer* container = _dataSource ? _dataSource->getUnitContainer() : nullptr;
    if (container == nullptr || container->getUnits() == nullptr || condition == nullptr) {
        return;
    }
    setSortCondition(condition);
    // A forced sort orders the list but is never stored: the panel and the server keep the
    // player's choice.
    const QOXUnitSortCondition* applied = _forceSort ? _forceSortCondition.get() : condition;
    // The direction is a static of the container class and sortBySortId takes none, so it has to
    // be set before the call. With a stored ascending sort by 1 and a forced descending sort by 5,
    // the list is ordered by 5 descending while the stored condition stays at 1 ascending.
    QOXUnitContainer::isDescOrder = applied->isDescOrder();
    container->sortBySortId(applied->getSortPriority(), container->getUnits());
}

void QOXUnitListBaseLayer::filter(const QOXUnitFilterCondition* condition)
{
    QOXUnitContainer* container = _dataSource ? _dataSource->getUnitContainer() : nullptr;
    if (container == nullptr || container->getUnits() == nullptr || condition == nullptr) {
        return;
    }
    // Stored first, because createFilters reads _filterCondition and not the argument.
    setFilterCondition(condition);
    engine::Array* filters = createFilters();
    // The last filtering is undone before the new one is applied; otherwise a unit filtered out
    // earlier could stay out after the player loosens the filter.
    QOXUnitContainer::resetFilter(container->getUnits());
    QOXUnitContainer::filter(container->getUnits(), filters);
}

engine::Array* QOXUnitListBaseLayer::createFilters()
{
    engine::Array* filters = engine::Array::create();
    if (filters == nullptr) {
        return nullptr;
    }
    // Forced filters replace both the defaults and the player's choice. That choice stays in
    // _filterCondition and is still what the sort panel shows.
    if (hasSetForceFilter()) {
        filters->addObjectsFromArray(_forceFilters.get());
        return filters;
    }
    filters->addObjectsFromArray(_defaultFilters.get());
    // A value of 0 adds no filter. With attribute 0, rare 3, locked 1 and material 2, the array
    // holds the defaults, a rare filter for 3, LOCKED and NOT_MATERIAL, in that order.
    const QOXUnitFilterCondition& condition = *_filterCondition;
    if (condition.getAttributeFilter() != 0) {
        if (auto* attr =
                dynamic_cast<QOXUnitFilterAttr*>(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::ATTRIBUTE))) {
            attr->addAttribute(condition.getAttributeFilter());
            filters->addObject(attr);
        }
    }
    if (condition.getRareFilter() > 0) {
        if (auto* rare =
                dynamic_cast<QOXUnitFilterRare*>(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::RARE))) {
            rare->addRare(condition.getRareFilter());
            filters->addObject(rare);
        }
    }
    if (condition.getLockedFilter() != 0) {
        // 1 asks for locked units, and other non-zero values ask for unlocked ones. The material
        // filter below is read the same way.
        const int id =
            condition.getLockedFilter() == 1 ? QOXUnitFilterCreator::LOCKED : QOXUnitFilterCreator::NO_LOCKED;
        if (QOXUnitFilter* locked = QOXUnitFilterCreator::createFilter(id)) {
            filters->addObject(locked);
        }
    }
    if (condition.getMaterialFilter() != 0) {
        const int id =
            condition.getMaterialFilter() == 1 ? QOXUnitFilterCreator::MATERIAL : QOXUnitFilterCreator::NOT_MATERIAL;
        if (QOXUnitFilter* material = QOXUnitFilterCreator::createFilter(id)) {
            filters->addObject(material);
        }
    }
    return filters;
}

void QOXUnitListBaseLayer::execSortAndFilter(const QOXUnitSortCondition* sortCondition,
                                             const QOXUnitFilterCondition* filterCondition)
{
    // Copies first: the conditions may be the page's own, which the steps replace.
    engine::RefPtr<QOXUnitSortCondition> sortCopy =
        sortCondition != nullptr ? QOXUnitSortCondition::createCopy(*sortCondition) : nullptr;
    engine::RefPtr<QOXUnitFilterCondition> filterCopy =
        filterCondition != nullptr ? QOXUnitFilterCondition::createCopy(*filterCondition) : nullptr;
    // A null condition skips its own step and the other still runs. The order counts: reselect has
    // to see the list as sorted and filtered, and the grid is refreshed last so that it shows the
    // outcome of the three steps.
    sort(sortCopy.get());
    filter(filterCopy.get());
    QOXUnitContainerSelector* selector = _dataSource ? _dataSource->getUnitSelector() : nullptr;
    if (_alignSelectionNumber && selector != nullptr) {
        // Filtered-out units are allowed to stay selected exactly when the page lets them be
        // selected, so the flag is passed on reversed.
        selector->reselect(!_canSelectFilteredUnit);
    }
    updateUnitList();
}

void QOXUnitListBaseLayer::updateSortAndFilter()
{
    // Filters or a forced sort added since the last run take effect here, with the player's stored
    // choice unchanged.
    execSortAndFilter(_sortCondition.get(), _filterCondition.get());
    updateUnitList();
}

void QOXUnitListBaseLayer::setupSortAndFilter(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    // Keys missing from the reply give sort priority 1, descending order and no filters.
    const int priority = json->getIntegerByKey("sort_priority", 1);
    const int order = json->getIntegerByKey("sort_order", 1);
    int locked = json->getIntegerByKey("filter_locked", 0);
    int material = json->getIntegerByKey("filter_mate", 0);
    int attribute = json->getIntegerByKey("filter_attr", 0);
    int rare = json->getIntegerByKey("filter_rare", 0);
    // A menu the page disables must not filter either, as the player could not switch it off in
    // the panel. With the rare menu disabled, a filter_rare of 4 in the reply becomes 0 here and
    // createFilters adds no rare filter.
    for (int menu : disabledFilterMenus) {
        switch (menu) {
        case kFilterMenuLocked:
            locked = 0;
            break;
        case kFilterMenuMaterial:
            material = 0;
            break;
        case kFilterMenuAttribute:
            attribute = 0;
            break;
        case kFilterMenuRare:
            rare = 0;
            break;
        default:
            break;
        }
    }
    QOXUnitSortCondition* sortCondition = QOXUnitSortCondition::create();
    QOXUnitFilterCondition* filterCondition = QOXUnitFilterCondition::create();
    if (sortCondition == nullptr || filterCondition == nullptr) {
        return;
    }
    sortCondition->setSortPriority(priority);
    // A non-zero order means descending, which matches the 1 that setRequestParamOfUnitSort sends.
    sortCondition->setDescOrder(order != 0);
    filterCondition->setLockedFilter(locked);
    filterCondition->setMaterialFilter(material);
    filterCondition->setAttributeFilter(attribute);
    filterCondition->setRareFilter(rare);
    execSortAndFilter(sortCondition, filterCondition);
}

void QOXUnitListBaseLayer::enableForceSort(const QOXUnitSortCondition* condition)
{
    if (condition == nullptr) {
        return;
    }
    // Takes effect at the next sort; the list is not reordered here. The page keeps a copy, so
    // later edits to the caller's condition do not change it.
    _forceSort = true;
    _forceSortCondition = QOXUnitSortCondition::createCopy(*condition);
}

void QOXUnitListBaseLayer::addDefaultFilter(QOXUnitFilter* filter)
{
    if (filter != nullptr) {
        // Defaults work together with the player's filters. The list on screen stays as it is
        // until the next filtering.
        _defaultFilters->addObject(filter);
    }
}

void QOXUnitListBaseLayer::resetDefaultFilter()
{
    _defaultFilters->removeAllObjects();
}

void QOXUnitListBaseLayer::addForceFilter(QOXUnitFilter* filter)
{
    if (filter != nullptr) {
        // A single forced filter is enough to put the defaults and the player's filters out of
        // use, since createFilters looks at the count.
        _forceFilters->addObject(filter);
    }
}

void QOXUnitListBaseLayer::resetForceFilter()
{
    // With the array empty, the defaults and the player's choice count again from the next
    // filtering.
    _forceFilters->removeAllObjects();
}

bool QOXUnitListBaseLayer::hasSetForceFilter() const
{
    return _forceFilters->count() > 0;
}

// ---- the sort panel ------------------------------------------------------------------------

void QOXUnitListBaseLayer::showSortPanel()
{
    KWScene* scene = pageScene();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    QOXUnitSortPanel* panel = QOXUnitSortPanel::createFromCcbi();
    // Checked together before anything is displayed, so a failed load leaves the page and its
    // present modal layer alone.
    if (scene == nullptr || modal == nullptr || panel == nullptr) {
        return;
    }
    const engine::Size size = getContentSize();
    modal->setContentSize(size);
    modal->setPosition(engine::Vec2(0.0f, 0.0f));
    panel->setObserver(this);
    const engine::Size panelSize = panel->getContentSize();
    // Half of the spare room on either axis: a panel 500 wide on a page 640 wide goes to x = 70.
    panel->setPosition(engine::Vec2((size.width - panelSize.width) / 2.0f, (size.height - panelSize.height) / 2.0f));
    modal->addContentsNode(panel);
    scene->dismissAndDisplayModalLayer(modal);
    panel->setupSortMenu(extraSortIds);
    // The panel starts from the stored choice, so a forced sort does not show up as something the
    // player picked.
    panel->setSortCondition(_sortCondition.get());
    panel->setFilterCondition(_filterCondition.get());
    for (int menu : disabledFilterMenus) {
        panel->disableFilterMenu(menu);
    }
}

void QOXUnitListBaseLayer::sortTypeChosen(QOXUnitSortPanel* /*panel*/, QOXUnitSortCondition* sortCondition,
                                          QOXUnitFilterCondition* filterCondition)
{
    QOXPageLayer::playSEClick();
    // The conditions belong to the panel, which goes with the modal layer below.
    engine::RefPtr<QOXUnitSortCondition> sortKept = sortCondition;
    engine::RefPtr<QOXUnitFilterCondition> filterKept = filterCondition;
    QOXHttpConnection::RequestParam param;
    // The server is told of the choice while the list is reordered here at once, without waiting
    // for a reply. The reply needs no handling by this class.
    setRequestParamOfUnitSort(param, sortCondition, filterCondition);
    if (!param.path.empty()) {
        startConnectionByUniDirection(param);
    }
    execSortAndFilter(sortCondition, filterCondition);
    dismissModalLayer();
}

void QOXUnitListBaseLayer::sortTypeCancel(QOXUnitSortPanel* /*panel*/)
{
    // Cancelling sends nothing and leaves the stored conditions and the list as they were.
    QOXPageLayer::playSECancel();
    dismissModalLayer();
}
