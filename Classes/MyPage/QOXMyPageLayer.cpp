/*
 * Runs the home page: it requests the page's document, hands the reply to the data source, the
 * garden and the control layer, and handles garden editing, unit actions, the back key and
 * touches. onEnter hides the page and sends the first request; handleSuccess sorts replies by the
 * tag of their request and shows the page once the main document or the editor's data is in. The
 * state _edited and _afterSave links the editor's callbacks to the save request and to the step
 * that follows its reply.
 */
#include "MyPage/QOXMyPageLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Json/DataConverter.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/HomeGarden.h"
#include "Garden/View/HomeGardenHost.h"
#include "Login/QOXLoginBonus.h"
#include "MyPage/QOXMyPageDataSource.h"
#include "Core/Widget/MarqueeLayer.h"
#include "Core/Widget/QOXBannerBoard.h"
#include "MyPage/QOXMyPageUILayer.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/MotionResources.h"
#include "Title/ExternalCooperation.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "QOXMyPageLayer";

} // namespace

QOXMyPageLayer::QOXMyPageLayer() = default;

// The garden and the control layer can outlive this page if something else holds them, so their
// pointers back to it are cleared here.
QOXMyPageLayer::~QOXMyPageLayer()
{
    if (_garden) {
        _garden->setObserver(nullptr);
        HomeGardenHost::releaseDelegate(_garden.get(), this);
    }
    if (_uiLayer) {
        _uiLayer->setMyPageLayer(nullptr);
    }
}

// A source set before onEnter is used as it is; initSubLayers makes one only when none is there.
void QOXMyPageLayer::setDataSource(QOXMyPageDataSource* dataSource)
{
    _dataSource = dataSource;
}

bool QOXMyPageLayer::init()
{
    return QOXPageLayer::init();
}

void QOXMyPageLayer::onEnter()
{
    QOXPageLayer::onEnter();
    _touchUtils = TouchUtils::create();
    // The garden and the controls must exist before the reply arrives, because setup hands the
    // document to them.
    initSubLayers();
    // Has to run before the request is built: it fills _launchEditNumber, which
    // setRequestParamOfMyPage posts.
    readUrlParameters();
    listenForTouches();
    // Shown when the document arrives, so the player never sees an empty garden.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    setRequestParamOfMyPage(param);
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
    quorel::plugin::PlatformSupport::keepScreenAndSave(false);
}

// Takes back what onEnter started: key events, the long-touch timer and the touch listener, and
// also the listeners this page has on the garden's objects.
void QOXMyPageLayer::onExit()
{
    QOXPageLayer::onExit();
    if (_garden) {
        if (GardenLayer* layer = _garden->getGardenLayer()) {
            if (GardenObjectContainer* objects = layer->getObjectContainer()) {
                objects->removeTouchEventListenerAll(this);
            }
        }
    }
    observeKeyEvents(false);
    cancelToggle();
    getEventDispatcher()->removeEventListenersForTarget(this);
    // listenForTouches returns early while a listener is held, so without this reset the next
    // onEnter would leave the page without touches.
    _touchListener.reset();
}

// Runs at each onEnter, so the data source and the control layer are made only when missing.
void QOXMyPageLayer::initSubLayers()
{
    if (!_dataSource) {
        _dataSource = QOXMyPageDataSource::create();
    }
    HomeGardenHost::addGarden(this, _garden);
    if (!_uiLayer) {
        QOXMyPageUILayer* layer = QOXMyPageUILayer::createFromCcbi();
        if (layer == nullptr) {
            // The page goes on without controls; later uses of _uiLayer test it for null because
            // of this case.
            engine::Log::warning(kTag, "the home page's control layout did not load; the page shows the garden alone");
            return;
        }
        _uiLayer = layer;
        addChild(layer);
        layer->setMyPageLayer(this);
    }
}

// Takes two values from the link that opened the page. The card id waits in the select cache until
// showUnitDetailsIfUnitIdSpecified collects it after the reply; the launch number goes out with
// the page's request.
void QOXMyPageLayer::readUrlParameters()
{
    engine::Dictionary* parameters = urlParameters();
    if (parameters == nullptr) {
        return;
    }
    if (engine::Ref* cardId = parameters->objectForKey(kParamCardId)) {
        // Owned-unit ids are 64-bit; a link whose id is no number names no unit.
        long long id = 0;
        if (QOXDecimalId::fromText(DataConverter::toString(cardId, ""), id, true)) {
            QOXUserSelectDataCache::sharedInstance()->setLongLongByKey(
                QOXUserSelectDataCache::KEY_UNIT_MYPAGE_SELECT_ID, id);
        } else {
            engine::Log::warning(kTag, "the link's card_id is not a number; no unit is opened");
        }
    }
    if (engine::Ref* launch = parameters->objectForKey(kParamLaunchHomeEdit)) {
        _launchEditNumber = DataConverter::toInt(launch, 0);
    }
}

void QOXMyPageLayer::listenForTouches()
{
    if (_touchListener) {
        return;
    }
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return;
    }
    // Other listeners still get the same touch, so watching for taps here does not take it from
    // the garden or the controls.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    // Binding the listener to this node lets onExit remove it by target, and lets onTouchEnded
    // pause it and the end of "appear" resume it.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

// ---- requests and replies ------------------------------------------------------------------

void QOXMyPageLayer::setRequestParamOfMyPage(QOXHttpConnection::RequestParam& param) const
{
    param.path = kPathMyPage;
    param.tag = kTagMyPage;
    param.appendPostData(kParamLaunchHomeEdit, std::to_string(_launchEditNumber));
    // Each stamp only when the table has one: an empty stamp would tell the server the table is empty.
    QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
    if (const std::string stamp = masters->getUnitMaster()->getLastModified(); !stamp.empty()) {
        QOXHttpConnection::addUnitModifiedToPostData(stamp, param);
    }
    if (const std::string stamp = masters->getCommandMaster()->getLastModified(); !stamp.empty()) {
        QOXHttpConnection::addCommandModifiedToPostData(stamp, param);
    }
    if (const std::string stamp = masters->getEquipmentMaster()->getLastModified(); !stamp.empty()) {
        QOXHttpConnection::addEquipmentModifiedToPostData(stamp, param);
    }
    ExternalCooperation::addStatusInfoToRequestParam(param);
}

// Builds the request that saves the whole garden. Without editor data it returns false and leaves
// param untouched, and the caller must not send it.
bool QOXMyPageLayer::setRequestParamOfUpdateAll(QOXHttpConnection::RequestParam& param) const
{
    GardenEditorDataSource* data = editorData();
    if (data == nullptr) {
        return false;
    }
    param.path = kPathUpdateGardenItems;
    param.tag = kTagGardenUpdateAll;
    if (GardenEditData* ground = data->getSelectedEditItem(GardenObjectTypes::Ground)) {
        param.appendPostData("back_item_id", std::to_string(ground->getItemID()));
    }
    if (GardenEditData* effect = data->getSelectedEditItem(GardenObjectTypes::Effect)) {
        param.appendPostData("effect_item_id", std::to_string(effect->getItemID()));
    }
    std::string slots;
    std::string guests;
    const int opened = data->getOpendGuestFrameNum();
    // Slots count from 1, and both lists get one entry per opened slot so that their positions
    // match; a slot without a guest sends 0. With three slots open, guest 7 in the first and guest
    // 9 in the third, the lists are "1#2#3" and "7#0#9". With no slot open both are empty texts.
    for (int slot = 1; slot <= opened; ++slot) {
        GardenEditGuestData* guest = data->getGuestSetUnit(slot);
        const std::string separator = slot > 1 ? "#" : "";
        slots += separator + std::to_string(slot);
        guests += separator + std::to_string(guest != nullptr ? guest->getItemID() : 0);
    }
    param.appendPostData("guest_no_list", slots);
    param.appendPostData("guest_id_list", guests);
    return true;
}

void QOXMyPageLayer::setRequestParamOfPurchase(QOXHttpConnection::RequestParam& param, GardenEditData* item)
{
    if (item == nullptr) {
        return;
    }
    // Guest slots are bought at a path of their own, but both purchases share one tag, so
    // handleSuccess refreshes the edit layer the same way for either.
    param.path = item->getType() == GardenObjectTypes::Guest ? kPathBuyGuestSlot : kPathBuyGardenItem;
    param.tag = kTagGardenPurchase;
    param.appendPostData("garden_id", std::to_string(item->getGardenID()));
}

// The tag given when the request was built decides what its reply does; a tag without a branch
// here gets only the base class's handling. The result is false only when the page's reply leads
// straight on to the editor's request, and true otherwise.
bool QOXMyPageLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    const std::string tag = subject->getRequestParam().tag;
    KWJSON* reply = subject->getJson();
    if (tag == kTagMyPage) {
        setup(reply);
        // On this path the page stays hidden; the editor's reply makes it visible.
        if (reply != nullptr && reply->getIntegerByKey(kParamLaunchHomeEdit, 0) == 1) {
            // The editor's request follows at once; the busy indicator stays up for it.
            startEditing();
            return false;
        }
        setVisible(true);
        showUnitDetailsIfUnitIdSpecified();
    } else if (tag == kTagUnitSetLeader) {
        handleSetLeaderReply();
    } else if (tag == kTagGardenEdit) {
        // The edit layer gets its data before editing is turned on. The page is shown last, since
        // it may still be hidden from onEnter.
        if (_garden) {
            _garden->updateEditLayer(reply);
        }
        activateEditing();
        setVisible(true);
    } else if (tag == kTagGardenPurchase) {
        if (_garden) {
            _garden->updateEditLayerAfterPurchase(reply);
        }
    } else if (tag == kTagGardenUpdateAll) {
        // The save is done, so the step that waited for it runs now: closing the editor or going
        // to the shop.
        cleanUpAfterHomeEditing();
    }
    return true;
}

// Moves the leader mark among the units already in the garden, without loading the page again. The
// reply is not read: the unit of the current detail object counts as the new leader, and units are
// compared by pointer, so the others lose the mark in the same pass.
void QOXMyPageLayer::handleSetLeaderReply()
{
    if (!_garden || _garden->getGardenLayer() == nullptr) {
        return;
    }
    GardenObject* detail = _garden->getDetailObject();
    QOXUnit* leader = detail != nullptr ? detail->getUnit() : nullptr;
    GardenObjectContainer* objects = _garden->getGardenLayer()->getObjectContainer();
    if (engine::Array* all = objects != nullptr ? objects->getObjects() : nullptr) {
        for (engine::Ref* entry : *all) {
            auto* object = dynamic_cast<GardenObject*>(entry);
            if (QOXUnit* unit = object != nullptr ? object->getUnit() : nullptr) {
                unit->setLeaderStatus(unit == leader);
            }
        }
    }
    // Comes last, so that the detail is refreshed from the flags just set.
    _garden->updateUnitDetail(detail);
}

void QOXMyPageLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
    // Also brings the header back after activateEditing has hidden it.
    if (KWScene* scene = pageScene()) {
        scene->displayHeader();
    }
}

// The data source must be filled first: the garden takes the own-garden flag from it, and the
// control layer and the login bonus read their contents there.
void QOXMyPageLayer::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    setupHeaderAndFooter(json);
    if (_dataSource) {
        _dataSource->setup(json);
    }
    setupHomeGarden(json);
    if (_dataSource && _uiLayer) {
        _uiLayer->setup(_dataSource.get());
    }
    engine::Array* logins = _dataSource ? _dataSource->getLogins() : nullptr;
    // The test is for a list, not for entries in it, so an empty "LOGINS" array also reports the
    // tutorial as completed.
    if (logins != nullptr) {
        ExternalCooperation::TutorialCompleted();
    }
    showLoginBonus(logins);
}

void QOXMyPageLayer::setupHomeGarden(KWJSON* json)
{
    if (!_garden) {
        return;
    }
    // Set before the garden is set up, so the flag is in place when the document is read into it.
    _garden->setOwnGarden(_dataSource && _dataSource->isMe());
    // The page becomes the garden's observer only after a setup that returned true.
    if (HomeGardenHost::setup(_garden.get(), json, this, kObjectLongTouchSeconds)) {
        _garden->setObserver(this);
    }
}

void QOXMyPageLayer::showLoginBonus(engine::Array* logins)
{
    KWScene* scene = pageScene();
    if (logins == nullptr || scene == nullptr) {
        return;
    }
    ModalLayer* modal = ModalLayer::create();
    QOXLoginBonus* bonus = QOXLoginBonus::create();
    if (modal == nullptr || bonus == nullptr) {
        return;
    }
    // The player gets no close button here, but outside editing the back key still dismisses the
    // layer through keyClick.
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B(0, 0, 0), kLoginBonusBackgroundOpacity);
    modal->addContentsNode(bonus);
    _bonus = bonus;
    scene->dismissAndDisplayModalLayer(modal);
    bonus->update(logins);
}

// Opens the unit a card_id link asked for, once the garden has its objects. While a modal layer is
// up, such as the login bonus, it returns before touching the cache, so the id is kept for a later
// call.
void QOXMyPageLayer::showUnitDetailsIfUnitIdSpecified()
{
    if (isModalShown() || !_garden || _garden->getGardenLayer() == nullptr ||
        _garden->getGardenLayer()->getObjectContainer() == nullptr) {
        return;
    }
    QOXUserSelectDataCache* cache = QOXUserSelectDataCache::sharedInstance();
    const char* key = QOXUserSelectDataCache::KEY_UNIT_MYPAGE_SELECT_ID;
    const long long id = cache->getLongLongByKey(key, -1);
    // Read once: a later visit without the link's parameter opens nothing.
    cache->setLongLongByKey(key, -1);
    // -1 means that no id is waiting: it is both the default of the lookup and the value written
    // back after it.
    if (id == -1) {
        return;
    }
    // An id that matches no object opens nothing, and it has already been taken out of the cache.
    if (GardenObject* object = _garden->getGardenLayer()->getObjectContainer()->getObjectByMemberCardId(id)) {
        _garden->showUnitDetail(object);
    }
}

// ---- editing --------------------------------------------------------------------------------

GardenEditorDataSource* QOXMyPageLayer::editorData() const
{
    // Null without a garden or an edit layer, which setRequestParamOfUpdateAll takes as nothing to
    // save.
    GardenEditLayer* editor = _garden ? _garden->getEditLayer() : nullptr;
    return editor != nullptr ? editor->getEditorData() : nullptr;
}

// Only asks for the editor's data; editing begins in handleSuccess, when the reply with this tag
// comes in.
void QOXMyPageLayer::startEditing()
{
    QOXHttpConnection::RequestParam param;
    param.path = kPathGardenEdit;
    param.tag = kTagGardenEdit;
    startConnectionByBothDirection(param);
}

// Counterpart of inactivateEditing. Both switch the same four things (header, footer, controls and
// the garden's edit mode), so a change to one needs the same change in the other.
void QOXMyPageLayer::activateEditing()
{
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
    if (QOXBaseScene* scene = menuScene()) {
        scene->hideFooter();
    }
    if (_uiLayer) {
        _uiLayer->setActive(false);
    }
    if (_garden) {
        _garden->setEditEnabled(true);
    }
}

// Runs as the step after saving, so with changes to save the editor stays open until the server
// has answered.
void QOXMyPageLayer::inactivateEditing()
{
    if (KWScene* scene = pageScene()) {
        scene->displayHeader();
    }
    if (QOXBaseScene* scene = menuScene()) {
        scene->displayFooter();
    }
    if (_uiLayer) {
        _uiLayer->setActive(true);
    }
    if (_garden) {
        _garden->setEditEnabled(false);
    }
}

// Saves the garden and then runs afterSave. With changes, the action waits in _afterSave until
// handleSuccess gets the save's reply; without changes or editor data it runs at once and no
// request is sent.
void QOXMyPageLayer::saveEditResultOfGarden(std::function<void()> afterSave)
{
    _afterSave = std::move(afterSave);
    QOXHttpConnection::RequestParam param;
    if (_edited && setRequestParamOfUpdateAll(param)) {
        startConnectionByBothDirection(param);
        return;
    }
    cleanUpAfterHomeEditing();
}

void QOXMyPageLayer::cleanUpAfterHomeEditing()
{
    // Taken out first: the action may leave the page, and a second save must not run it again.
    std::function<void()> action = std::move(_afterSave);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    _afterSave = nullptr;
    // Reset before the action runs, so a later save sends nothing unless something has changed
    // again.
    _edited = false;
    if (action) {
        action();
    }
}

void QOXMyPageLayer::moveToShop()
{
    Url* url = Url::create();
    if (url == nullptr) {
        return;
    }
    url->setUrl(kShopPath);
    url->appendGetParamater("r", QOXPageCreator::getJumpIdOfCurrentPage());
    // The same parameter readUrlParameters looks for when the page is entered; 1 is also the value
    // that starts the editor when the page's reply carries it.
    url->appendGetParamater(kParamLaunchHomeEdit, 1);
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
}

// ---- garden ---------------------------------------------------------------------------------

void QOXMyPageLayer::beforeUpdateMotionResourceCaches(engine::Array* units, MotionResources* resources)
{
    if (units == nullptr || resources == nullptr) {
        return;
    }
    // Replaces the ids under this page's key instead of adding to them, so characters that have
    // left the garden are no longer kept by it.
    resources->replaceKeepIds(kMotionKeepKey, characterMasterIdsOf(units));
}

// Shared by the lock and leader actions. The callers check the unit first, so no click sounds for
// a unit that is passed over.
void QOXMyPageLayer::startUnitRequest(QOXUnit* unit, const char* path, const char* tag, bool bothWays)
{
    QOXPageLayer::playSEClick();
    sendUnitCardRequest(unit, path, tag, bothWays);
}

void QOXMyPageLayer::onSetUnitToLock(QOXUnit* unit)
{
    // A unit whose card id is 0 is passed over before any sound or request.
    if (unit == nullptr || unit->getParameter().t_member_card_id == 0) {
        return;
    }
    startUnitRequest(unit, kPathUnitLock, kTagUnitLock, false);
}

void QOXMyPageLayer::onSetUnitToLeader(QOXUnit* unit)
{
    // The current leader is passed over as well, as the request would change nothing. The reply to
    // an accepted one goes to handleSetLeaderReply.
    if (unit == nullptr || unit->isLeader() || unit->getParameter().t_member_card_id == 0) {
        return;
    }
    startUnitRequest(unit, kPathUnitSetLeader, kTagUnitSetLeader, true);
}

void QOXMyPageLayer::onSetEquipment(QOXUnit* unit, int category)
{
    Url* url = makeEquipmentSetUrl(unit, category);
    // Without a link the modal layer stays open, so the player remains where they were.
    if (url == nullptr) {
        return;
    }
    url->appendGetParamater("r", QOXPageCreator::getJumpIdOfCurrentPage());
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
    dismissModalLayer();
}

void QOXMyPageLayer::onJummpToCollection(QOXUnit* unit)
{
    Url* url = makeCollectionUrl(unit);
    // As in onSetEquipment, a missing link leaves the modal layer open; no click sounds either.
    if (url == nullptr) {
        return;
    }
    dismissModalLayer();
    url->appendGetParamater("r", QOXPageCreator::getJumpIdOfCurrentPage());
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
    QOXPageLayer::playSEClick();
}

// The three change callbacks only mark the garden as edited. Their arguments are not needed,
// because saveEditResultOfGarden reads the editor's whole selection when it sends.
void QOXMyPageLayer::onChangedGround(GardenEditGroundData* /*ground*/)
{
    _edited = true;
}

void QOXMyPageLayer::onChangedEffect(GardenEditEffectData* /*effect*/)
{
    _edited = true;
}

void QOXMyPageLayer::onChangedGuest(int /*frame*/, GardenEditGuestData* /*guest*/)
{
    _edited = true;
}

// A purchase is sent at once and does not set _edited; its reply refreshes the edit layer while
// editing goes on.
void QOXMyPageLayer::onPurchasedGardenItem(GardenEditData* item)
{
    if (item == nullptr) {
        return;
    }
    QOXHttpConnection::RequestParam param;
    setRequestParamOfPurchase(param, item);
    startConnectionByBothDirection(param);
}

void QOXMyPageLayer::onFinishedGardenEdit()
{
    saveEditResultOfGarden([this] { inactivateEditing(); });
}

// The move waits for the save, so changes made in the editor reach the server before the page is
// left.
void QOXMyPageLayer::onSelectedShopTransition()
{
    saveEditResultOfGarden([this] { moveToShop(); });
}

// ---- UI layer's timelines ---------------------------------------------------------------------

void QOXMyPageLayer::completedAnimationSequenceNamed(const char* name)
{
    completedAnimationSequenceNamed(name, this);
}

void QOXMyPageLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // Answers the pause in onTouchEnded: only the control layer's own "appear" gives the page its
    // touches back. The name is tested for null first, since a std::string must not be made from a
    // null pointer.
    if (node != nullptr && node == _uiLayer.get() && name != nullptr && std::string(name) == "appear") {
        getEventDispatcher()->resumeEventListenersForTarget(this);
    }
}

// ---- keys and touches ---------------------------------------------------------------------------

bool QOXMyPageLayer::isModalShown() const
{
    KWScene* scene = pageScene();
    return scene != nullptr && scene->getDisplayedModalLayer() != nullptr;
}

// Back leaves the innermost state first: the editor, then a modal layer, and only then does it
// offer to quit. During editing the key goes to the editor alone, even if a modal layer is up.
void QOXMyPageLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    if (_garden && _garden->isEditEnabled()) {
        if (GardenEditLayer* editor = _garden->getEditLayer()) {
            editor->back();
        }
        return;
    }
    if (isModalShown()) {
        QOXPageLayer::playSECancel();
        dismissModalLayer();
        return;
    }
    quorel::plugin::PlatformSupport::showDestroyDialog();
}

// Withdraws the timer onTouchBegan starts; the shared key ties the two together.
void QOXMyPageLayer::cancelToggle()
{
    unschedule(kToggleKey);
}

// Starts a timer of the long-touch length. Unless a drag, the end of the touch or a cancel
// withdraws it, toggleUILayer runs while the finger is still down.
bool QOXMyPageLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->beganSingleTouch(touch, event);
        const double seconds = _touchUtils->getLongTouchSeconds();
        scheduleOnce([this](float) { toggleUILayer(); }, static_cast<float>(seconds), kToggleKey);
    }
    if (_uiLayer) {
        // Drops the pending hide, so the controls do not slide away under the finger.
        _uiLayer->removeActionOfHide();
    }
    // Claims the touch; with false the moved, ended and cancelled callbacks would not come.
    return true;
}

void QOXMyPageLayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (!_touchUtils) {
        return;
    }
    _touchUtils->movedSingleTouch(touch, event);
    // Small shifts within the tap distance keep the long touch alive; a longer move is a drag and
    // ends it.
    if (_touchUtils->isMovedDistance(touch, _touchUtils->getValidMoveDistanceAsTap())) {
        cancelToggle();
        if (_uiLayer) {
            _uiLayer->removeActionOfHide();
        }
    }
}

void QOXMyPageLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->endedSingleTouch(touch, event);
    }
    // A touch that ends before the timer fires was a short one and must not toggle the controls
    // afterwards.
    cancelToggle();
    if (!_uiLayer) {
        return;
    }
    // The wait before hiding starts afresh with each finished touch.
    _uiLayer->registerActionOfHide();
    // The pause depends on appear returning true: without a running slide no "appear" would end,
    // and the touches would stay paused.
    if (_uiLayer->appear()) {
        // No touch reaches the page while the controls slide back; "appear" ending resumes them.
        getEventDispatcher()->pauseEventListenersForTarget(this);
    }
}

// Unlike onTouchEnded, it neither brings the controls back nor starts a new wait for hiding them.
void QOXMyPageLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->canceledSingleTouch(touch, event);
    }
    cancelToggle();
    if (_uiLayer) {
        _uiLayer->removeActionOfHide();
    }
}

// The long touch switches the controls off or on. It does nothing under a modal layer, while the
// controls are hidden, or during editing, when activateEditing has switched them off.
void QOXMyPageLayer::toggleUILayer()
{
    if (!_uiLayer || isModalShown() || _uiLayer->isHidden() || (_garden && _garden->isEditEnabled())) {
        return;
    }
    if (_uiLayer->isActive()) {
        _uiLayer->setActive(false);
        return;
    }
    _uiLayer->setActive(true);
    // Switching on also shows the header; switching off above leaves it alone.
    if (KWScene* scene = pageScene()) {
        scene->displayHeader();
    }
}
