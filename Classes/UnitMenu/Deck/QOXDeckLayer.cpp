/*
 * Runs the party page: it loads the player's parties, draws them, and turns taps into edits and
 * server requests. Entering builds the UI layer and asks for the party list; the reply fills the
 * data source, the sheet is drawn from it, and the page becomes visible. Later callbacks edit the
 * deck container held by that data source, redraw the sheet and post the change one way. A new
 * leader is different: its marks change when the reply comes. The slot picked for reordering is
 * kept by the sheet, and the UI layer's forced display type decides how the next tap is read.
 */
#include "UnitMenu/Deck/QOXDeckLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"
#include "UnitMenu/Deck/QOXDeckDataSource.h"
#include "UnitMenu/Deck/QOXDeckUILayer.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayer.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <optional>
#include <string>

namespace {

constexpr const char* kTag = "QOXDeckLayer";

} // namespace

QOXDeckLayer::QOXDeckLayer() = default;

// Both helpers hold a plain pointer back to this page as their observer, so it is cleared here
// before the page's memory goes.
QOXDeckLayer::~QOXDeckLayer()
{
    if (_detail) {
        // The controller may sit in a modal layer that outlives the page.
        _detail->setObserver(nullptr);
        _detail->removeAllChildren();
    }
    if (_uiLayer) {
        _uiLayer->setObserver(nullptr);
    }
}

// The data source is made here and not in onEnter, so it lasts through repeated entries and is
// there before a reply can arrive. Init still succeeds when it could not be created; the methods
// that need it test for it.
bool QOXDeckLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    initDataSource();
    return true;
}

void QOXDeckLayer::onEnter()
{
    QOXPageLayer::onEnter();
    KWScene* scene = pageScene();
    if (scene != nullptr) {
        scene->hideHeader();
    }
    // Built before the request goes out, because setup draws the reply into _uiLayer and returns
    // early without one.
    initSubLayers();
    // Shown when the parties arrive.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    setRequestParamOfDeckLists(param);
    // This request waits for its reply, which comes back through handleSuccess under kTagDeckList
    // and makes the page visible again.
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
    // One controller for the page's whole life, moved into each detail modal layer.
    if (!_detail) {
        // The observer is set before the controller builds its sub layers. Later entries skip this
        // block and keep the same controller.
        if (QOXUnitListDetail* detail = QOXUnitListDetail::create()) {
            detail->setObserver(this);
            detail->initSubLayers();
            _detail = detail;
        }
    }
}

void QOXDeckLayer::onExit()
{
    QOXPageLayer::onExit();
    // Undoes the registration made in onEnter, so a page that has been left no longer reacts to
    // the back key.
    observeKeyEvents(false);
}

void QOXDeckLayer::initSubLayers()
{
    QOXDeckUILayer* layer = QOXDeckUILayer::createFromCcbi();
    if (layer == nullptr) {
        engine::Log::warning(kTag, "the party page's layout did not load; the page shows no parties");
        return;
    }
    // On the first entry there is no earlier layer and this is skipped. On a later one the old
    // layer loses its observer first, so that it cannot call back while it is being removed.
    if (_uiLayer && _uiLayer != layer) {
        // Entering again builds a new one; the old one must not stay on screen beneath it.
        _uiLayer->setObserver(nullptr);
        _uiLayer->removeFromParent();
    }
    addChild(layer);
    // The starting tab comes from the link's deck_tab, 0 when absent. The observer is attached
    // last, so nothing the layer does while taking this first display type reaches the page's
    // handlers through it.
    layer->changeDisplayType(urlParameter(kParamDeckTab));
    _uiLayer = layer;
    layer->setObserver(this);
}

// Replies are told apart by the tag their request was given. A reply with another tag, or a
// connector without a subject, gets the base class's handling and changes no party data here.
bool QOXDeckLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    const std::string tag = subject->getRequestParam().tag;
    if (tag == kTagDeckList) {
        handleDeckListReply(subject->getJson());
    } else if (tag == kTagUnitSetLeader) {
        handleSetLeaderReply(subject->getJson());
    }
    return true;
}

// The page is shown even for a null reply: setup then returns at once and the page appears with
// whatever the UI layer already holds.
void QOXDeckLayer::handleDeckListReply(KWJSON* reply)
{
    setup(reply);
    setVisible(true);
}

void QOXDeckLayer::handleSetLeaderReply(KWJSON* reply)
{
    QOXDeckContainer* container = deckContainer();
    if (reply == nullptr || container == nullptr) {
        return;
    }
    long long memberCardId = 0;
    // An empty cardId skips the parsing and goes on to updateLeader as 0, while a text that does
    // not parse stops here. The two cases differ: the first updates the marks with id 0, the
    // second leaves them untouched.
    const std::string text = reply->getStringByKey("cardId", "");
    if (!text.empty() && !QOXDecimalId::fromText(text, memberCardId, false)) {
        // Which unit leads is unknown: the marks stay as they are rather than show no leader.
        engine::Log::warning(kTag, "the leader reply's cardId is not a unit id; leader marks left as they are");
        return;
    }
    // The container is changed first, since both the sheet and the leader button are refreshed
    // afterwards to match it.
    container->updateLeader(memberCardId);
    updateDeckUnitScrollLayer();
    // The controller outlives its modal layer, so having a parent is what tells that the panel is
    // on screen now.
    if (_detail && _detail->getParent() != nullptr) {
        _detail->updateLeaderButton();
    }
}

void QOXDeckLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
}

// ---- data ----------------------------------------------------------------------------------

void QOXDeckLayer::initDataSource()
{
    if (QOXDeckDataSource* dataSource = QOXDeckDataSource::create()) {
        _dataSource = dataSource;
    }
}

void QOXDeckLayer::setupDataSource(KWJSON* reply)
{
    if (reply != nullptr && _dataSource) {
        _dataSource->setup(reply);
    }
}

// The order matters: the data source must hold the reply before the UI layer is updated from it,
// and the sheet must be filled before it can be scrolled to the main party's number. A null reply
// changes nothing. Header, footer and data are set up even when there is no UI layer to draw.
void QOXDeckLayer::setup(KWJSON* reply)
{
    if (reply == nullptr) {
        return;
    }
    setupHeaderAndFooter(reply);
    setupDataSource(reply);
    if (!_uiLayer || !_dataSource) {
        return;
    }
    _uiLayer->update(_dataSource.get(), true);
    _uiLayer->scrollToMatchDeckNumber(_dataSource->getDeckContainer()->getMainDeckNumber());
    // The form-switching tab stays available only when the flag is exactly 1; 0 or another value
    // disables it.
    if (_dataSource->show_display_unit_switching != 1) {
        _uiLayer->addDisableDisplayType(QOXDeckUILayer::kDisplayTypeRarity);
    }
}

// An edit has to be in the container before this is called, because the sheet is drawn from what
// the data source holds at that moment.
void QOXDeckLayer::updateDeckUnitScrollLayer()
{
    if (_uiLayer && _dataSource) {
        _uiLayer->update(_dataSource.get(), false);
    }
}

// Null without a data source; callers test the result before they use it.
QOXDeckContainer* QOXDeckLayer::deckContainer() const
{
    return _dataSource ? _dataSource->getDeckContainer() : nullptr;
}

QOXDeck* QOXDeckLayer::mainDeck() const
{
    QOXDeckContainer* container = deckContainer();
    return container != nullptr ? container->getMainDeck() : nullptr;
}

// The callers build links and requests from this without checking for missing parameters: a page
// opened without a link simply yields 0 for each key.
int QOXDeckLayer::urlParameter(const char* key) const
{
    engine::Dictionary* parameters = urlParameters();
    return parameters != nullptr ? DataConverter::toInt(parameters->objectForKey(key), 0) : 0;
}

// The two kinds of absence give different numbers: 1 when there are no link parameters at all, 0
// when there are parameters but no deck_no among them.
int QOXDeckLayer::getDeckNoFromUrlParam() const
{
    return urlParameters() != nullptr ? urlParameter(kParamDeckNo) : 1;
}

// ---- requests ------------------------------------------------------------------------------

void QOXDeckLayer::startOneWay(QOXHttpConnection::RequestParam& param)
{
    // An empty path means that the setter declined to fill the request, as
    // setRequestParamOfSetDisplayUnit does for a missing party or unit. Such a request is dropped
    // here, so callers need no check of their own.
    if (!param.path.empty()) {
        startConnectionByUniDirection(param);
    }
}

// The party number is part of the path and the rest is a query. With deck_no 3 and r 5 in the link
// and nothing else, the path is "mycardj/getDeckData/3/?r=5&vs_id=0&league=0&bossId=0&free_flg=0".
// The tag is what lets handleSuccess recognise the reply.
void QOXDeckLayer::setRequestParamOfDeckLists(QOXHttpConnection::RequestParam& param)
{
    param.path = std::string(kPathDeckList) + std::to_string(urlParameter(kParamDeckNo)) + "/" +
                 "?r=" + std::to_string(urlParameter(kParamJumpId)) +
                 "&vs_id=" + std::to_string(urlParameter(kParamVsId)) +
                 "&league=" + std::to_string(urlParameter(kParamLeague)) +
                 "&bossId=" + std::to_string(urlParameter(kParamBossId)) +
                 "&free_flg=" + std::to_string(urlParameter(kParamFreeFlg));
    param.tag = kTagDeckList;
}

// Common body of the four setters below: they differ in path and tag, and the party number is
// posted as deck_no.
void QOXDeckLayer::setDeckNumberRequest(QOXHttpConnection::RequestParam& param, const char* path, const char* tag,
                                        int deckNumber)
{
    param.path = path;
    param.tag = tag;
    param.appendPostData(kParamDeckNo, std::to_string(deckNumber));
}

void QOXDeckLayer::setRequestParamOfSetDeck(QOXHttpConnection::RequestParam& param, int deckNumber)
{
    setDeckNumberRequest(param, kPathSetDeck, kTagSetDeck, deckNumber);
}

void QOXDeckLayer::setRequestParamOfSetBench(QOXHttpConnection::RequestParam& param, int deckNumber)
{
    setDeckNumberRequest(param, kPathSetBench, kTagSetBench, deckNumber);
}

void QOXDeckLayer::setRequestParamOfSetHome(QOXHttpConnection::RequestParam& param, int deckNumber)
{
    setDeckNumberRequest(param, kPathSetHome, kTagSetHome, deckNumber);
}

void QOXDeckLayer::setRequestParamOfSetDefence(QOXHttpConnection::RequestParam& param, int deckNumber)
{
    setDeckNumberRequest(param, kPathSetDefence, kTagSetDefence, deckNumber);
}

void QOXDeckLayer::setRequestParamOfSetDisplayUnit(QOXHttpConnection::RequestParam& param, int deckNumber,
                                                   QOXUnit* unit, int masterCardId)
{
    QOXDeckContainer* container = deckContainer();
    QOXDeck* deck = container != nullptr ? container->getDeck(deckNumber) : nullptr;
    // Leaving the parameters untouched keeps the path empty, which makes startOneWay send nothing.
    // The party must exist because the address of this request comes from the party itself.
    if (deck == nullptr || unit == nullptr) {
        return;
    }
    param.path = deck->getUrlOfDispChange();
    param.tag = kTagSetDisplayUnit;
    param.appendPostData(kParamDeckNo, std::to_string(deckNumber));
    param.appendPostData("card_id", QOXDecimalId::toText(unit->getParameter().t_member_card_id));
    param.appendPostData("disp_m_card_id", std::to_string(masterCardId));
}

// ---- links ---------------------------------------------------------------------------------

void QOXDeckLayer::setParameterForReturningToPage(Url* url) const
{
    if (url == nullptr) {
        return;
    }
    // These are the keys this page reads when it is entered: deck_tab picks the tab in
    // initSubLayers, deck_no goes into the list request. Coming back therefore restores the tab
    // and party that were showing.
    url->appendGetParamater(kParamJumpId, QOXPageCreator::getJumpIdOfCurrentPage());
    url->appendGetParamater(kParamDeckTab, _uiLayer ? _uiLayer->getDisplayType() : 0);
    QOXDeckContainer* container = deckContainer();
    const int main = container != nullptr ? container->getMainDeckNumber() : 0;
    // A main party numbered 3 is written as deck_no=3, while a number that isManyBattleNumber
    // accepts is written as 100. Without a container the number is 0.
    url->appendGetParamater(kParamDeckNo, QOXDeck::isManyBattleNumber(main) ? kManyBattleReturnDeckNo : main);
}

// The parameters must be appended before makeUrl builds the text, or the link would lack them. A
// null link is ignored, so setEquipment can pass on what it gets unchecked.
void QOXDeckLayer::transitionWithReturn(Url* url) const
{
    if (url == nullptr) {
        return;
    }
    setParameterForReturningToPage(url);
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
}

void QOXDeckLayer::jumpToDeckSet()
{
    QOXDeckContainer* container = deckContainer();
    // Unlike transitionWithReturn, this hands on the r, vs_id, league, bossId and free_flg this
    // page was itself opened with, so the next page gets the same context. The party number is the
    // current main one, which may differ from the link's deck_no.
    const std::string link = QOXURLTransition::getUrlToTransitionToNativePage(kDeckSetPageId) +
                             "?r=" + std::to_string(urlParameter(kParamJumpId)) +
                             "&vs_id=" + std::to_string(urlParameter(kParamVsId)) +
                             "&league=" + std::to_string(urlParameter(kParamLeague)) +
                             "&bossId=" + std::to_string(urlParameter(kParamBossId)) +
                             "&free_flg=" + std::to_string(urlParameter(kParamFreeFlg)) +
                             "&deck_no=" + std::to_string(container != nullptr ? container->getMainDeckNumber() : 0);
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(link);
    }
}

void QOXDeckLayer::jumpToManyBattle()
{
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(QOXURLTransition::getUrlToTransitionToNativePage(kManyBattlePageId));
    }
}

// The target is the back address held by the data source, so the data source has to exist before
// the page can be left this way.
void QOXDeckLayer::jumpToPreviousPage()
{
    if (!_dataSource) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(_dataSource->getBackUrl());
    }
}

void QOXDeckLayer::setEquipment(QOXUnit* unit, int category)
{
    transitionWithReturn(makeEquipmentSetUrl(unit, category));
}

// ---- party and button handlers -------------------------------------------------------------

void QOXDeckLayer::selectedDeckNumber(int deckNumber)
{
    QOXPageLayer::playSEClick();
    QOXDeckContainer* container = deckContainer();
    if (container == nullptr) {
        return;
    }
    QOXDeck* deck = container->getDeck(deckNumber);
    // The number becomes the main one on the page whether or not a party was found for it. The
    // party pointer is tested further down, before anything is sent.
    container->setMainDeckNumber(deckNumber);
    // A slot picked for reordering belonged to the party shown before. The pick is dropped before
    // the redraw, so it does not carry over to the new sheet.
    if (_uiLayer) {
        _uiLayer->deselectUnitReplacement();
    }
    updateDeckUnitScrollLayer();
    // A party can be viewed without being saved as the main one: the server is told only if the
    // party says it may become main.
    if (deck != nullptr && deck->isBecomeMain()) {
        sendOneWay(&QOXDeckLayer::setRequestParamOfSetDeck, deckNumber);
    }
}

void QOXDeckLayer::switchBenchSettingOfDeck()
{
    if (const std::optional<int> main = switchOfMainDeck(&QOXDeckContainer::switchFriendBench)) {
        sendOneWay(&QOXDeckLayer::setRequestParamOfSetBench, *main);
    }
}

void QOXDeckLayer::switchHomeSettingOfDeck()
{
    if (const std::optional<int> main = switchOfMainDeck(&QOXDeckContainer::switchHomeDeck)) {
        // Without a main party (a reply without parties) no party is home: 0 says so.
        QOXDeck* deck = mainDeck();
        // Read after the switch, so it reflects the new state. If party 3 is home now, 3 is sent;
        // if the switch left it not home, 0 is sent.
        sendOneWay(&QOXDeckLayer::setRequestParamOfSetHome, deck != nullptr && deck->isHome() ? *main : 0);
    }
}

void QOXDeckLayer::switchDefenceSettingOfDeck()
{
    if (const std::optional<int> main = switchOfMainDeck(&QOXDeckContainer::switchDefenceDeck)) {
        sendOneWay(&QOXDeckLayer::setRequestParamOfSetDefence, *main);
    }
}

// Shared by the three switches, which pass the container method to apply. The empty result tells
// them to send nothing; otherwise they get the number the change was made to, read before the
// change ran.
std::optional<int> QOXDeckLayer::switchOfMainDeck(void (QOXDeckContainer::*change)(int))
{
    QOXPageLayer::playSEClick();
    QOXDeckContainer* container = deckContainer();
    if (container == nullptr) {
        return std::nullopt;
    }
    const int main = container->getMainDeckNumber();
    (container->*change)(main);
    updateDeckUnitScrollLayer();
    return main;
}

// The setters are virtual and a call through a member pointer still dispatches virtually, so a
// subclass's override is the one that runs.
void QOXDeckLayer::sendOneWay(void (QOXDeckLayer::*setRequest)(QOXHttpConnection::RequestParam&, int),
                              int deckNumber)
{
    QOXHttpConnection::RequestParam param;
    (this->*setRequest)(param, deckNumber);
    startOneWay(param);
}

void QOXDeckLayer::updateDisplayType(QOXDeckUILayer* /*layer*/)
{
    updateDeckUnitScrollLayer();
}

// ---- slot handlers -------------------------------------------------------------------------

void QOXDeckLayer::selectedUnit(int deckNumber, int slot, QOXUnit* unit)
{
    // The order of these tests matters. While a card is picked, a tap names the destination, and
    // that may be an empty slot, so this comes before the null test that opens the party-building
    // page. On the equipment tab a unit wearing nothing goes to its equipment page; other units
    // start a reorder.
    if (_uiLayer && _uiLayer->getForcedDisplayType() == QOXDeckUILayer::kDisplayTypeSkill) {
        selectedUnitWithSkill(deckNumber, slot, unit);
    } else if (unit == nullptr) {
        jumpToDeckSet();
    } else if (_uiLayer && _uiLayer->getDisplayType() == QOXDeckUILayer::kDisplayTypeEquipment && unit->getEquippedNum() == 0) {
        selectedUnitWithEquip(deckNumber, slot, unit);
    } else {
        selectedUnitWithChangeSkill(deckNumber, slot, unit);
    }
}

// Goes straight to picking or unpicking the slot, without the routing by display type and unit
// that selectedUnit does.
void QOXDeckLayer::selectedUnitWithDoubleTouch(int deckNumber, int slot, QOXUnit* unit)
{
    selectedUnitWithChangeSkill(deckNumber, slot, unit);
}

// A long touch opens the details whatever tab is showing or card is picked; an empty slot has none
// and leads to the party-building page.
void QOXDeckLayer::selectedUnitWithLongTouch(int deckNumber, int slot, QOXUnit* unit)
{
    if (unit != nullptr) {
        selectedUnitWithNormal(deckNumber, slot, unit);
    } else {
        jumpToDeckSet();
    }
}

void QOXDeckLayer::selectedUnitWithNormal(int /*deckNumber*/, int /*slot*/, QOXUnit* unit)
{
    QOXPageLayer::playSEClick();
    showUnitDetails(unit);
}

void QOXDeckLayer::selectedUnitWithEquip(int /*deckNumber*/, int /*slot*/, QOXUnit* unit)
{
    if (unit != nullptr) {
        QOXPageMenu::changePageWithURL(QOXUnitListDetail::equipmentPageUrl(*unit));
    }
}

void QOXDeckLayer::selectedUnitWithChangeSkill(int deckNumber, int slot, QOXUnit* /*unit*/)
{
    QOXDeckContainer* container = deckContainer();
    if (container == nullptr || container->getDeck(deckNumber) == nullptr || !_uiLayer) {
        return;
    }
    QOXDeckUnitScrollLayer* sheet = _uiLayer->getDeckUnitScrollLayer();
    if (sheet != nullptr) {
        sheet->updateSelectedDeckUnitLayer(slot);
    }
    // Has to be read after the sheet took the tap, since that call may have set or cleared the
    // pick. 0 means that no slot is picked. Forcing the skill display type is what sends the next
    // tap to selectedUnitWithSkill, and kDisplayTypeNone lifts that.
    const bool selected = sheet != nullptr && sheet->getSelectedDeckInNumber() != 0;
    _uiLayer->setForcedDisplayType(selected ? QOXDeckUILayer::kDisplayTypeSkill : QOXDeckUILayer::kDisplayTypeNone);
    updateDeckUnitScrollLayer();
    QOXPageLayer::playSEClick();
}

void QOXDeckLayer::selectedUnitWithSkill(int deckNumber, int slot, QOXUnit* unit)
{
    if (!_uiLayer) {
        return;
    }
    QOXDeckUnitScrollLayer* sheet = _uiLayer->getDeckUnitScrollLayer();
    // Copied before the pick is cleared at the end. Slots count from 1, the leader's, so 0 is free
    // to mean no pick.
    const int selected = sheet != nullptr ? sheet->getSelectedDeckInNumber() : 0;
    // The leader slot is never emptied: the selection stays for another slot.
    if (unit == nullptr && selected == 1) {
        return;
    }
    QOXDeckContainer* container = deckContainer();
    QOXDeck* deck = container != nullptr ? container->getDeck(deckNumber) : nullptr;
    // With slot 3 picked and 5 tapped, the two go to changeOrderOfDeckOfUnit and the order is
    // posted. Tapping slot 3 again changes and sends nothing; it just ends the pick below.
    if (deck != nullptr && selected != 0 && slot != selected) {
        deck->changeOrderOfDeckOfUnit(selected, slot);
        // The saved order is the main party's, the one the sheet shows.
        if (QOXDeck* main = mainDeck()) {
            QOXHttpConnection::RequestParam param;
            param.path = main->getUrlOfOrderChange();
            param.tag = kTagDeckSetAll;
            // Built after the reorder, so the posted slots are the new arrangement. The whole
            // party is sent, not the two slots that were involved.
            param.postData = "&" + main->getRequestParameterOfUnitSet();
            startOneWay(param);
        }
    }
    // Reached with or without a change, so that the tap ends the reorder mode. The redraw follows
    // to show the sheet without the pick.
    _uiLayer->deselectUnitReplacement();
    updateDeckUnitScrollLayer();
    QOXPageLayer::playSEClick();
}

void QOXDeckLayer::selectedUnitWithDisplaySwitching(int deckNumber, QOXUnit* unit, int masterCardId)
{
    // Form changes count only on the rarity tab, and only for a form the unit accepts through
    // isCollectEvoUnit; otherwise the tap has no effect and no sound.
    if (!_uiLayer || _uiLayer->getDisplayType() != QOXDeckUILayer::kDisplayTypeRarity || unit == nullptr ||
        !unit->isCollectEvoUnit(masterCardId)) {
        return;
    }
    QOXPageLayer::playSEClick();
    // Set on the unit before the redraw, so the sheet shows the new form at once instead of
    // waiting for the server.
    unit->getParameter().disp_m_card_id = masterCardId;
    updateDeckUnitScrollLayer();
    QOXHttpConnection::RequestParam param;
    setRequestParamOfSetDisplayUnit(param, deckNumber, unit, masterCardId);
    startOneWay(param);
}

// Taps on equipment matter on the equipment tab alone; on other tabs this and the long-touch
// handler below do nothing.
void QOXDeckLayer::selectedEquipment(int category, QOXUnit* unit)
{
    if (_uiLayer && _uiLayer->getDisplayType() == QOXDeckUILayer::kDisplayTypeEquipment) {
        setEquipment(unit, category);
    }
}

void QOXDeckLayer::selectedEquipmentWithLongTouch(int category, QOXUnit* unit)
{
    if (_uiLayer && _uiLayer->getDisplayType() == QOXDeckUILayer::kDisplayTypeEquipment) {
        showEquipmentDetails(category, unit);
    }
}

// ---- detail panels -------------------------------------------------------------------------

void QOXDeckLayer::showUnitDetails(QOXUnit* unit, QOXUnitIcon* /*icon*/)
{
    KWScene* scene = pageScene();
    if (unit == nullptr || !_detail || scene == nullptr) {
        return;
    }
    // The one controller may still sit in an earlier modal layer. It is taken out first, because a
    // node can have only one parent.
    if (_detail->getParent() != nullptr) {
        _detail->removeFromParent();
    }
    // The target and the mate counts are set before the panel is shown, so it does not open with
    // the previous unit.
    _detail->setTarget(unit);
    _detail->setEvoMateNum(_dataSource ? _dataSource->getEvoMateNum() : nullptr);
    QOXDialogParts::showInPlaceOfModal(scene, _detail.get(), kDetailBackgroundOpacity);
}

void QOXDeckLayer::showEquipmentDetails(int category, QOXUnit* unit)
{
    QOXEquipment* equipment = unit != nullptr ? unit->getEquipmentByCategory(category) : nullptr;
    KWScene* scene = pageScene();
    if (equipment == nullptr || scene == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // A new layer is made for each showing, unlike the unit panel with its lasting controller, and
    // is filled before it goes on screen.
    if (QOXEquipmentDetailLayer* detail = QOXEquipmentDetailLayer::createFromCcbi()) {
        detail->update(equipment);
        QOXDialogParts::showInPlaceOfModal(scene, detail, kDetailBackgroundOpacity);
    }
}

// Changes the panel in place without reopening it. The controller's target moves together with the
// panel's content, so that later actions from the panel apply to the unit being shown.
void QOXDeckLayer::updateUnitDetails(QOXUnit* unit)
{
    if (!_detail || unit == nullptr || _detail->getDetailLayer() == nullptr) {
        return;
    }
    _detail->setTarget(unit);
    QOXUnitListDetailLayer* panel = _detail->getDetailLayer();
    panel->update(unit, _detail->getEvoMateNum());
    panel->playTimeline(QOXUnitListDetailLayer::getTimelineNameForExchangeUnit(unit));
}

void QOXDeckLayer::changeDetailUnit(QOXUnit* unit, int step)
{
    QOXDeck* deck = mainDeck();
    if (deck == nullptr) {
        return;
    }
    // When the search finds no unit, the panel keeps the one it shows.
    if (QOXUnit* found = deck->searchUnit(unit, step)) {
        updateUnitDetails(found);
    }
}

void QOXDeckLayer::onSetUnitToLock(QOXUnit* unit)
{
    QOXPageLayer::playSEClick();
    QOXDeckContainer* container = deckContainer();
    if (unit == nullptr || container == nullptr) {
        return;
    }
    // Copies the lock state the unit has at this moment to the parties, matched by its member card
    // id, so the unit's own state must be up to date before this call.
    container->updateLockStatus(unit->getParameter().t_member_card_id, unit->isLocked());
    updateDeckUnitScrollLayer();
    // A unit the player does not own still gets its mark refreshed on the page, but nothing is
    // sent for it.
    if (unit->isHas()) {
        switchLock(unit);
    }
}

void QOXDeckLayer::switchLock(engine::Ref* object)
{
    sendUnitCardRequest(dynamic_cast<QOXUnit*>(object), kPathUnitLock, kTagUnitLock, false);
}

void QOXDeckLayer::onSetUnitToLeader(QOXUnit* unit)
{
    setLeader(unit);
}

// No mark is changed here. The request's tag brings the reply to handleSetLeaderReply, which moves
// the marks to the unit the server names. A unit that already leads, or has card id 0, sends
// nothing and makes no sound.
void QOXDeckLayer::setLeader(engine::Ref* object)
{
    auto* unit = dynamic_cast<QOXUnit*>(object);
    if (unit == nullptr || !unit->isHas() || !unit->isValid() || unit->isLeader() ||
        unit->getParameter().t_member_card_id == 0) {
        return;
    }
    QOXPageLayer::playSEClick();
    sendUnitCardRequest(unit, kPathUnitSetLeader, kTagUnitSetLeader, true);
}

// The panel closes even if no equipment link could be made, since setEquipment does not report
// back.
void QOXDeckLayer::onSetEquipment(QOXUnit* unit, int category)
{
    setEquipment(unit, category);
    dismissModalLayer();
}

void QOXDeckLayer::onJummpToCollection(QOXUnit* unit)
{
    Url* url = makeCollectionUrl(unit);
    // Tested before the panel is dismissed, so a unit without a collection link leaves the panel
    // open.
    if (url == nullptr) {
        return;
    }
    if (SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        dismissModalLayer();
    }
    transitionWithReturn(url);
    QOXPageLayer::playSEClick();
}

// ---- back key ------------------------------------------------------------------------------

void QOXDeckLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // One press does one thing: a press that closed a modal layer ends here, and the page is left
    // only by a press that found none to close.
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    jumpToPreviousPage();
}
