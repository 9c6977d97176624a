/*
 * Drives the tower page from its first request to the link into the battle. onEnter sends the
 * index request, handleSuccess sorts replies by the tag their request carried, and setup fills the
 * data source before a layer is drawn from it. Taps come back through the observer methods, which
 * change the data source, switch layers, send a tagged request or follow a URL. The shared state
 * is the data source: its selected difficulty, and the floor selected in that difficulty, decide
 * what the battle check, the return links and the ranking dialog refer to.
 */
#include "ManyBattle/ManyBattleLayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Url/QOXURLTransition.h"
#include "ManyBattle/MBConfUILayer.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/MBMapUILayer.h"
#include "ManyBattle/MBRewardDialog.h"
#include "ManyBattle/MBUnitRankingDialog.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXPossessionFullDialog.h"
#include "QOX/Common/QOXRecoveryActDialog.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <optional>

namespace {

constexpr const char* kLogTag = "ManyBattleLayer";

} // namespace

ManyBattleLayer::ManyBattleLayer() = default;

ManyBattleLayer::~ManyBattleLayer()
{
    // Both layers are reference counted and may live on after this page lets go of them; without
    // the null observer, a late tap would call into a destroyed page.
    if (_mapLayer) {
        _mapLayer->setObserver(nullptr);
    }
    if (_confLayer) {
        _confLayer->setObserver(nullptr);
    }
    if (_detail) {
        // The controller may sit in a modal layer that outlives the page.
        _detail->setObserver(nullptr);
        _detail->removeAllChildren();
    }
}

bool ManyBattleLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _dataSource = ManyBattleDataSource::create();
    return _dataSource != nullptr;
}

void ManyBattleLayer::onEnter()
{
    QOXPageLayer::onEnter();
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
    // One controller for the page's whole life, moved into each detail modal layer in turn.
    if (!_detail) {
        // onEnter can run again for the same page, so the controller is built just once; the tower
        // request further down goes out on every entry.
        if (QOXUnitListDetail* detail = QOXUnitListDetail::create()) {
            detail->setObserver(this);
            detail->initSubLayers();
            _detail = detail;
        }
    }
    // Shown when the tower arrives.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    param.path = makeRequestPathOfIndex();
    // handleSuccess picks the reply's handler by this tag, so a request sent under another tag
    // would never reach setup.
    param.tag = kTagGetData;
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void ManyBattleLayer::onExit()
{
    QOXPageLayer::onExit();
    observeKeyEvents(false);
}

std::string ManyBattleLayer::makeRequestPathOfIndex() const
{
    engine::Dictionary* parameters = menuScene() != nullptr ? urlParameters() : nullptr;
    // A link without a query leaves an empty dictionary: the tower's own document, as without one.
    Url* url = parameters != nullptr && parameters->count() > 0 ? Url::create() : nullptr;
    // Without parameters the bare path goes out, with no stage_open either. With a link that
    // carries just stage_id 12, the request asks for stage_id 12 and stage_open 1.
    if (url == nullptr) {
        return kPathIndex;
    }
    url->setUrl(kPathIndex);
    // The document is settled first, and the parameters below are appended to whichever path was
    // chosen. A refused request_url costs the link nothing else: its stage_id and stage_open still
    // go along with the default path.
    if (engine::Ref* requestUrl = parameters->objectForKey(kParamRequestUrl)) {
        const std::string text = DataConverter::toString(requestUrl, "");
        // The link comes from a page and may say anything: only a document of the game server
        // may replace the tower's own.
        if (std::optional<std::string> path = BattleResultLinks::serverPathOf(text)) {
            url->setUrl(*path);
        } else {
            engine::Log::warning(kLogTag, "the link's request_url is not a path on the game server; \"" +
                                              std::string(kPathIndex) + "\" is asked instead");
        }
    }
    if (engine::Ref* stageId = parameters->objectForKey(kParamStageId)) {
        url->appendGetParamater(kParamStageId, DataConverter::toLongLong(stageId, 0));
    }
    engine::Ref* stageOpen = parameters->objectForKey(kParamStageOpen);
    // A link that says nothing about stage_open counts as 1, so naming a floor is enough to ask
    // for it opened; a link that wants the floor merely selected has to say so with its own value.
    url->appendGetParamater(kParamStageOpen, stageOpen != nullptr ? DataConverter::toInt(stageOpen, 1) : 1);
    return url->makeUrl();
}

bool ManyBattleLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Without a subject there is neither tag nor JSON to work with; the reply still counts as
    // handled.
    if (subject == nullptr) {
        return true;
    }
    const std::string tag = subject->getRequestParam().tag;
    KWJSON* json = subject->getJson();
    if (tag == kTagGetData) {
        setup(json);
        // Shown after setup, so the map or the confirmation is filled and in place before the
        // player first sees the page.
        setVisible(true);
    } else if (tag == kTagUnitSetLeader) {
        handleSetLeaderReply(json);
    } else if (tag == kTagRecoveryByCoin || tag == kTagRecoveryByItem) {
        // A recovery reply refreshes the bars and nothing more. The battle check is not repeated,
        // so the player presses the battle button again.
        setupHeaderAndFooter(json);
    } else if (tag == kTagCheckBattle) {
        handleResultOfBattleStartCheck(json);
    }
    return true;
}

void ManyBattleLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
}

void ManyBattleLayer::setup(KWJSON* json)
{
    // The order matters: the bars and the data source take the reply before a layer is chosen,
    // because the choice reads the data source and the layer is drawn from it.
    setupHeaderAndFooter(json);
    if (_dataSource) {
        _dataSource->setup(json);
    }
    // Both conditions are needed. A reply that names floor 12 without the open flag leads to the
    // map, with floor 12 already selected by the data source if a difficulty holds it.
    if (_dataSource && _dataSource->existSpecifiedFloorId() && _dataSource->getFloorOpenSpecified()) {
        switchUILayerToConf();
    } else {
        switchUILayerToMap();
    }
}

void ManyBattleLayer::switchUILayerToMap()
{
    // Built on first use and kept for later switches. When it cannot be built, the method leaves
    // before touching the confirmation, so whatever was on screen stays there.
    if (!_mapLayer) {
        MBMapUILayer* layer = MBMapUILayer::createFromCcbi();
        if (layer == nullptr) {
            return;
        }
        _mapLayer = layer;
        addChild(layer);
        layer->setObserver(this);
    }
    _mapLayer->setVisible(true);
    // Drawn anew at every switch, since the difficulty, the selected floor or the party may have
    // changed while the map was hidden.
    _mapLayer->update(_dataSource.get());
    _mapLayer->setPositionX(0.0f);
    if (_confLayer) {
        _confLayer->setVisible(false);
        _confLayer->setPositionX(kHiddenLayerX);
    }
}

void ManyBattleLayer::switchUILayerToConf()
{
    if (!_confLayer) {
        // The mirror of switchUILayerToMap: the new layer has to exist before the map is hidden,
        // or the page would be left with neither.
        MBConfUILayer* layer = MBConfUILayer::createFromCcbi();
        if (layer == nullptr) {
            return;
        }
        _confLayer = layer;
        addChild(layer);
        layer->setObserver(this);
    }
    // This flag is what whetherUILayerIsConf reads, and through it the back key decides between
    // returning to the map and leaving the page.
    _confLayer->setVisible(true);
    _confLayer->update(_dataSource.get());
    _confLayer->setPositionX(0.0f);
    if (_mapLayer) {
        _mapLayer->setVisible(false);
        _mapLayer->setPositionX(kHiddenLayerX);
    }
}

MBMapUILayer* ManyBattleLayer::getMapLayer() const
{
    return _mapLayer.get();
}

MBConfUILayer* ManyBattleLayer::getConfLayer() const
{
    return _confLayer.get();
}

bool ManyBattleLayer::whetherUILayerIsConf() const
{
    return _confLayer && _confLayer->isVisible();
}

void ManyBattleLayer::setupForDebug()
{
    // Fills the data source but builds neither layer; switchUILayerToMap or switchUILayerToConf
    // has to follow before the sample tower can be seen.
    setVisible(true);
    QOXPageLayer::setupHeader(engine::Dictionary::create());
    QOXPageLayer::setupFooter(engine::Dictionary::create());
    if (_dataSource) {
        _dataSource->setupForDebug();
    }
}

// ---- replies -------------------------------------------------------------------------------

void ManyBattleLayer::handleSetLeaderReply(KWJSON* json)
{
    // Three outcomes: a readable cardId becomes the leader's id, a null reply or an absent or
    // empty cardId passes 0 to updateLeader, and text that is no id ends the method with the party
    // untouched.
    long long memberCardId = 0;
    if (json != nullptr) {
        const std::string text = json->getStringByKey("cardId", "");
        if (!text.empty() && !QOXDecimalId::fromText(text, memberCardId, false)) {
            engine::Log::warning(kLogTag, "the leader reply's cardId is not an id; the party's leader stays");
            return;
        }
    }
    if (QOXDeck* deck = _dataSource ? _dataSource->getDeck() : nullptr) {
        deck->updateLeader(memberCardId);
    }
    // The reply can arrive after the detail was closed. A parent means the controller still sits
    // in a modal layer, where its leader button needs refreshing.
    if (_detail && _detail->getParent() != nullptr) {
        _detail->updateLeaderButton();
    }
}

void ManyBattleLayer::handleResultOfBattleStartCheck(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    setupHeaderAndFooter(json);
    // An absent starting_error reads as 0 and, like any number outside the four cases, means going
    // on to the reply's "url". With 2, for example, the storage dialog opens for units alone and
    // the click sounds below; the default case returns before that sound.
    switch (json->getIntegerByKey("starting_error", 0)) {
    case kStartingErrorStamina:
        showDialogOfActShortage();
        break;
    case kStartingErrorUnitFull:
        showDialogOfFullPossessionUnit(true, false);
        break;
    case kStartingErrorEquipmentFull:
        showDialogOfFullPossessionUnit(false, true);
        break;
    case kStartingErrorBothFull:
        showDialogOfFullPossessionUnit(true, true);
        break;
    default:
        follow(json->getStringByKey("url", ""));
        return;
    }
    QOXPageLayer::playSEClick();
}

// ---- the map -------------------------------------------------------------------------------

void ManyBattleLayer::onSelectBack(MBMapUILayer* /*layer*/)
{
    jumpToPreviousPage();
}

void ManyBattleLayer::onSelectReward(MBMapUILayer* /*layer*/)
{
    QOXPageLayer::playSEClick();
    showDialogOfRewardList();
}

void ManyBattleLayer::onSelectHowto(MBMapUILayer* /*layer*/)
{
    jumpToHowtoPage();
}

void ManyBattleLayer::onSelectExchange(MBMapUILayer* /*layer*/)
{
    jumpToExchangePage();
}

void ManyBattleLayer::onSelectDifficulty(MBMapUILayer* /*layer*/)
{
    // The result is false when nothing changed, so a tower with one difficulty neither redraws nor
    // clicks. With difficulties 1, 2 and 3, a press at 3 goes round to 1.
    if (!_dataSource || !_dataSource->toNextDifficulty()) {
        return;
    }
    if (_mapLayer) {
        _mapLayer->update(_dataSource.get());
    }
    QOXPageLayer::playSEClick();
}

void ManyBattleLayer::onTappedFloor(MBFloorData* floor)
{
    if (floor == nullptr || !_dataSource) {
        return;
    }
    // Checked before the selection is touched, so tapping a locked floor leaves the earlier
    // selected floor as it was.
    if (floor->isLocked()) {
        if (_mapLayer) {
            _mapLayer->startLockedAnimationOfFloor(floor->getFloorNumber());
        }
        return;
    }
    // The choice is stored in the selected difficulty's list, where onSelectBattle,
    // selectedFloorId and the ranking dialog look it up. It has to come before the switch, which
    // redraws the confirmation from the same data source.
    if (MBFloorsData* floors = _dataSource->getFloors()) {
        floors->setSelectedFloor(floor);
    }
    switchUILayerToConf();
    QOXPageLayer::playSEClick();
}

// ---- the confirmation ----------------------------------------------------------------------

void ManyBattleLayer::onSelectBack(MBConfUILayer* /*layer*/)
{
    QOXPageLayer::playSEClick();
    switchUILayerToMap();
}

void ManyBattleLayer::onSelectBattle(MBConfUILayer* /*layer*/)
{
    if (!_dataSource) {
        return;
    }
    MBFloorsData* floors = _dataSource->getFloors();
    MBFloorData* floor = floors != nullptr ? floors->getSelectedFloor() : nullptr;
    QOXDeck* deck = _dataSource->getDeck();
    // The confirmation already shows why the battle cannot start and has its button off.
    if (floor == nullptr || deck == nullptr || !deck->isSetLeaderUnit() ||
        deck->getTotalCost() > _dataSource->getCostMax()) {
        // A party exactly at the limit passes: with a maximum of 100, a total cost of 100 is sent
        // and 101 ends here.
        return;
    }
    QOXHttpConnection::RequestParam param;
    param.path = _dataSource->getBattleCheckUrl();
    // The answer comes back through handleSuccess to handleResultOfBattleStartCheck; nothing on
    // the page changes until then.
    param.tag = kTagCheckBattle;
    param.appendPostData("stage_id", QOXDecimalId::toText(floor->getFloorID()));
    startConnectionByBothDirection(param);
}

void ManyBattleLayer::onSelectDeck(MBConfUILayer* /*layer*/)
{
    jumpToDeckPage();
}

void ManyBattleLayer::onSelectUnitRanking(MBConfUILayer* /*layer*/)
{
    showDialogOfUnitRanking();
    QOXPageLayer::playSEClick();
}

void ManyBattleLayer::tappedDeckSelectionNumber(int number)
{
    showDeckUnit(number);
}

void ManyBattleLayer::longTappedDeckSelectionNumber(int number)
{
    showDeckUnit(number);
}

void ManyBattleLayer::showDeckUnit(int number)
{
    QOXDeck* deck = _dataSource ? _dataSource->getDeck() : nullptr;
    // Tap and long tap both end up here. A slot without a unit gives null, and the tap passes
    // without sound or dialog.
    QOXUnit* unit = deck != nullptr ? deck->getUnit(number) : nullptr;
    if (unit == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    showUnitDetails(unit);
}

// ---- the unit detail -----------------------------------------------------------------------

void ManyBattleLayer::changeDetailUnit(QOXUnit* unit, int direction)
{
    QOXDeck* deck = _dataSource ? _dataSource->getDeck() : nullptr;
    QOXUnit* found = deck != nullptr ? deck->searchUnit(unit, direction) : nullptr;
    QOXUnitListDetailLayer* panel = _detail ? _detail->getDetailLayer() : nullptr;
    // Neither the target nor the panel is touched unless both the neighbouring unit and the panel
    // exist, so the controller's target and the unit on display stay the same one.
    if (found == nullptr || panel == nullptr) {
        return;
    }
    _detail->setTarget(found);
    // No null check is needed for the data source here, because a found unit can only have come
    // from its deck.
    panel->update(found, _dataSource->getEvoMateNum());
    panel->playTimeline(QOXUnitListDetailLayer::getTimelineNameForExchangeUnit(found));
}

void ManyBattleLayer::onSetUnitToLock(QOXUnit* unit)
{
    QOXPageLayer::playSEClick();
    if (unit == nullptr) {
        return;
    }
    const long long memberCardId = unit->getParameter().t_member_card_id;
    if (QOXDeck* deck = _dataSource ? _dataSource->getDeck() : nullptr) {
        // The unit's present lock flag is copied into the party at once instead of waiting for the
        // server. That is why handleSuccess has no branch for the unit-lock tag.
        deck->updateLockStatus(memberCardId, unit->isLocked());
    }
    if (_confLayer) {
        _confLayer->update(_dataSource.get());
    }
    // The party and the confirmation are updated either way; the server is asked only about a unit
    // for which isHas() is true.
    if (unit->isHas()) {
        sendUnitCardRequest(unit, kPathUnitLock, kTagUnitLock, false);
    }
}

void ManyBattleLayer::onSetUnitToLeader(QOXUnit* unit)
{
    if (unit == nullptr || !unit->isHas() || !unit->isValid() || unit->isLeader() ||
        unit->getParameter().t_member_card_id == 0) {
        return;
    }
    QOXPageLayer::playSEClick();
    // Unlike the lock, nothing changes locally yet: the party takes its new leader in
    // handleSetLeaderReply, from the id the server sends back.
    sendUnitCardRequest(unit, kPathUnitSetLeader, kTagUnitSetLeader, true);
}

void ManyBattleLayer::onSetEquipment(QOXUnit* unit, int category)
{
    Url* url = makeEquipmentSetUrl(unit, category);
    // The URL is built before anything else happens, so a unit or category without one leaves the
    // detail open.
    if (url == nullptr) {
        return;
    }
    followWithReturn(url);
    dismissModalLayer();
}

void ManyBattleLayer::onJummpToCollection(QOXUnit* unit)
{
    Url* url = makeCollectionUrl(unit);
    if (url == nullptr) {
        return;
    }
    dismissModalLayer();
    followWithReturn(url);
    QOXPageLayer::playSEClick();
}

// ---- the stamina recovery dialog -----------------------------------------------------------

void ManyBattleLayer::onClosedActDialog(QOXRecoveryActDialogObserver::Action action)
{
    // The switch runs on int so that kRecoveryActionBuyGold, a plain number outside the observer's
    // enumeration, can stand beside the named actions.
    switch (static_cast<int>(action)) {
    case ACTION_CANCEL:
        QOXPageLayer::playSEClick();
        break;
    case ACTION_USE_GOLD:
        QOXPageLayer::playSEClick();
        sendRecovery(_dataSource ? _dataSource->getActRecoveryCoinUrl() : std::string(), kTagRecoveryByCoin);
        break;
    case ACTION_USE_ITEM:
        QOXPageLayer::playSEClick();
        sendRecovery(_dataSource ? _dataSource->getActRecoveryItemUrl() : std::string(), kTagRecoveryByItem);
        break;
    case kRecoveryActionBuyGold:
        jumpToShopPage();
        break;
    case ACTION_BANNER:
        jumpToFreeCoin();
        break;
    default:
        break;
    }
}

void ManyBattleLayer::sendRecovery(const std::string& path, const char* tag)
{
    // Also the way out when there is no data source, as the caller then passes an empty string.
    if (path.empty()) {
        engine::Log::warning(kLogTag, std::string("the tower names no path for ") + tag + "; nothing is sent");
        return;
    }
    QOXHttpConnection::RequestParam param;
    param.path = path;
    param.tag = tag;
    startConnectionByBothDirection(param);
}

// ---- the back key --------------------------------------------------------------------------

void ManyBattleLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // The checks go from the top of the screen downwards: a modal layer lies over both tower
    // layers, so one press closes it and leaves the layer beneath alone.
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    if (whetherUILayerIsConf()) {
        QOXPageLayer::playSECancel();
        switchUILayerToMap();
        return;
    }
    jumpToPreviousPage();
}

// ---- page jumps ----------------------------------------------------------------------------

void ManyBattleLayer::follow(const std::string& url)
{
    // The jump methods lean on this: a URL the tower did not name, or a missing data source,
    // arrives as an empty string and the button does nothing.
    if (url.empty()) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

void ManyBattleLayer::followWithReturn(Url* url) const
{
    // Expects a URL that is not null, which the callers check, and appends to that same object.
    // Without a selected floor, stage_id goes out as 0.
    url->appendGetParamater("r", QOXPageCreator::getJumpIdOfCurrentPage());
    url->appendGetParamater(kParamStageId, static_cast<long long>(selectedFloorId()));
    follow(url->makeUrl());
}

std::int64_t ManyBattleLayer::selectedFloorId() const
{
    // Looks at the selected difficulty alone. After a floor is chosen in difficulty 1 and the
    // player moves on to 2, the answer is the floor selected in 2, or 0 if it has none.
    MBFloorsData* floors = _dataSource ? _dataSource->getFloors() : nullptr;
    MBFloorData* floor = floors != nullptr ? floors->getSelectedFloor() : nullptr;
    return floor != nullptr ? floor->getFloorID() : 0;
}

void ManyBattleLayer::jumpToPreviousPage()
{
    follow(_dataSource ? _dataSource->getBackUrl() : std::string());
}

void ManyBattleLayer::jumpToHowtoPage()
{
    follow(_dataSource ? _dataSource->getHowtoUrl() : std::string());
}

void ManyBattleLayer::jumpToExchangePage()
{
    follow(_dataSource ? _dataSource->getExchangeUrl() : std::string());
}

void ManyBattleLayer::jumpToPVPExchangePage()
{
    follow(_dataSource ? _dataSource->getPVPExchangeUrl() : std::string());
}

void ManyBattleLayer::jumpToShopPage()
{
    follow(kPathShop);
}

void ManyBattleLayer::jumpToFreeCoin()
{
    follow(kPathFreeCoin);
}

void ManyBattleLayer::jumpToDeckPage()
{
    const std::string deckUrl = _dataSource ? _dataSource->getDeckUrl() : std::string();
    // The empty case has to be caught here: followWithReturn appends parameters, so the finished
    // link would no longer be empty and the check in follow would let it through.
    Url* url = deckUrl.empty() ? nullptr : Url::create();
    if (url == nullptr) {
        return;
    }
    url->setUrl(deckUrl);
    followWithReturn(url);
}

// ---- dialogs -------------------------------------------------------------------------------

bool ManyBattleLayer::isShowingModal() const
{
    KWScene* scene = pageScene();
    // A missing scene also gives false, which is why the dialog methods test the scene separately
    // before relying on this.
    return scene != nullptr && scene->getDisplayedModalLayer() != nullptr;
}

void ManyBattleLayer::showDialogOfRewardList()
{
    KWScene* scene = pageScene();
    if (scene == nullptr || isShowingModal()) {
        return;
    }
    ManyBattleLayer* page = this;
    MBRewardDialog* dialog =
        MBRewardDialog::createFromCcbi(_dataSource.get(), [page](engine::Node* node) { page->onCloseRewardDialog(node); });
    if (dialog != nullptr) {
        QOXDialogParts::showInPlaceOfModal(scene, dialog, kRewardOpacity);
    }
}

void ManyBattleLayer::onCloseRewardDialog(engine::Node* node)
{
    QOXPageLayer::playSEClick();
    // Any other node, or null, makes no choice and just closes the modal layer.
    if (auto* dialog = dynamic_cast<MBRewardDialog*>(node)) {
        const int action = dialog->getSelectAction();
        if (action == kRewardActionExchange) {
            jumpToExchangePage();
        } else if (action == kRewardActionPVPExchange) {
            jumpToPVPExchangePage();
        }
    }
    // Last on purpose: the choice is read from the dialog first, since dismissing the modal layer
    // may release it.
    dismissModalLayer();
}

void ManyBattleLayer::showDialogOfActShortage()
{
    KWScene* scene = pageScene();
    if (scene == nullptr || isShowingModal()) {
        return;
    }
    QOXBaseScene* menu = menuScene();
    QOXHeader* header = menu != nullptr ? menu->getHeaderParts() : nullptr;
    QOXHeaderInfo* info = header != nullptr ? header->getDataSource() : nullptr;
    // The coins come from the page's header and the item count from the tower's reply. Any missing
    // link on the way to the header gives 0, and the dialog still opens.
    const int coin = info != nullptr ? info->getCoin() : 0;
    const int items = _dataSource ? _dataSource->getRecoveryItemNum() : 0;
    if (QOXRecoveryActDialog* dialog = QOXRecoveryActDialog::createFromCcbi(items, coin)) {
        // The player's choice in the dialog comes back to this page through onClosedActDialog.
        dialog->setObserver(this);
        QOXDialogParts::showInPlaceOfModal(scene, dialog, kRecoveryOpacity);
    }
}

void ManyBattleLayer::showDialogOfFullPossessionUnit(bool unitFull, bool equipmentFull)
{
    KWScene* scene = pageScene();
    if (scene == nullptr || isShowingModal()) {
        return;
    }
    if (QOXPossessionFullDialog* dialog = QOXPossessionFullDialog::createFromCcbi(unitFull, equipmentFull)) {
        QOXDialogParts::showInPlaceOfModal(scene, dialog, kPossessionFullOpacity);
    }
}

void ManyBattleLayer::showDialogOfUnitRanking()
{
    KWScene* scene = pageScene();
    if (scene == nullptr || !_dataSource) {
        return;
    }
    MBUnitRankingDialog* dialog = MBUnitRankingDialog::createFromCcbi();
    // The modal layer is made only when the dialog exists, so the single test below covers both
    // failures, and a layer already on screen is left alone.
    ModalLayer* modal = dialog != nullptr ? ModalLayer::create() : nullptr;
    if (modal == nullptr) {
        return;
    }
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kRankingOpacity);
    modal->addContentsNode(dialog);
    // From here the displayed modal layer holds the dialog, which is then filled and sends its own
    // request for the ranking.
    scene->dismissAndDisplayModalLayer(modal);
    MBFloorsData* floors = _dataSource->getFloors();
    MBFloorData* floor = floors != nullptr ? floors->getSelectedFloor() : nullptr;
    // The floor's number is passed, not its id, because the map of ranking floors is keyed by
    // number; 0 stands for no selected floor. Map and floor both belong to the selected
    // difficulty.
    dialog->setup(_dataSource.get(), _dataSource->getUnitRankingFloors(), floor != nullptr ? floor->getFloorNumber() : 0);
    dialog->startConnectionByRankingData();
}

void ManyBattleLayer::showUnitDetails(QOXUnit* unit)
{
    KWScene* scene = pageScene();
    if (scene == nullptr || unit == nullptr || !_detail) {
        return;
    }
    // One controller for the page's life: it leaves its last modal layer for the new one.
    if (_detail->getParent() != nullptr) {
        // A node has one parent at a time, so it must be taken out before it is shown again; the
        // reference in _detail keeps it alive in between.
        _detail->removeFromParent();
    }
    // The target and the material counts are set before the controller is shown, so it does not
    // come up with the previous unit's data.
    _detail->setTarget(unit);
    _detail->setEvoMateNum(_dataSource ? _dataSource->getEvoMateNum() : nullptr);
    QOXDialogParts::showInPlaceOfModal(scene, _detail.get(), kDetailOpacity);
}
