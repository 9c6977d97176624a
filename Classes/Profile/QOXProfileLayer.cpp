/*
 * Runs the profile page from entry to exit. onEnter builds the garden and the card, then sends the
 * profile request; the reply comes back through handleSuccess, which picks by request tag between
 * rebuilding the page and refilling the card alone. The card holds no connection, garden or stored
 * flag of its own, so its events arrive here and the page carries them out. Both parts may be
 * missing when a layout fails to load, which is why they are tested before use. What onEnter
 * starts (touches, keys, the pending toggle), onExit stops, while the page's pointers inside the
 * parts are withdrawn in the destructor.
 */
#include "Profile/QOXProfileLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Touch/TouchUtils.h"
#include "Garden/View/GardenForeLayer.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/GardenUnitDetail.h"
#include "Garden/View/GardenUnitDetailLayer.h"
#include "Garden/View/HomeGarden.h"
#include "Garden/View/HomeGardenHost.h"
#include "Profile/QOXProfileCommentNode.h"
#include "Profile/QOXProfileUILayer.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"

#include <vector>

namespace {

constexpr const char* kTag = "QOXProfileLayer";
// Where back() goes when there is no card to ask for a return address.
constexpr const char* kFallbackReturnUrl = "/mypage/index";

} // namespace

QOXProfileLayer::QOXProfileLayer() = default;

QOXProfileLayer::~QOXProfileLayer()
{
    releaseSubLayers();
}

// Runs from the destructor and not from onExit, so a page that is entered again still has its
// parts wired up.
void QOXProfileLayer::releaseSubLayers()
{
    // The parts may outlive the page (an autorelease pool, a running action); none may call back
    // into it then.
    if (_garden) {
        HomeGardenHost::releaseDelegate(_garden.get(), this);
        GardenLayer* layer = _garden->getGardenLayer();
        if (GardenObjectContainer* objects = layer != nullptr ? layer->getObjectContainer() : nullptr) {
            objects->setEffectEventListenerAll(nullptr);
        }
    }
    // Cleared only while it still points here, so an observer that someone else has set since then
    // stays in place.
    if (_uiLayer && _uiLayer->getObserver() == this) {
        _uiLayer->setObserver(nullptr);
    }
}

bool QOXProfileLayer::init()
{
    return QOXPageLayer::init();
}

void QOXProfileLayer::onEnter()
{
    QOXPageLayer::onEnter();
    _touchUtils = TouchUtils::create();
    initSubLayers();
    // The page's own touches only toggle the card; the garden and the card below the finger take
    // theirs as well.
    setTouchMode(TouchMode::OneByOne);
    // onTouchBegan claims the touches, so swallowing them would keep them from the listeners
    // behind this one.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // Shown when the profile arrives, so the player never sees an empty card.
    setVisible(false);
    // The parts exist before the request leaves, so the reply finds a card and a garden to fill
    // whenever it arrives.
    QOXHttpConnection::RequestParam param;
    setRequestParamOfProfile(param);
    startConnectionByBothDirection(param);
    observeKeyEvents(true);
}

void QOXProfileLayer::onExit()
{
    QOXPageLayer::onExit();
    observeKeyEvents(false);
    // A finger may still be down when the page leaves; its scheduled toggle must not stay behind.
    cancelToggle();
    setTouchEnabled(false);
    getEventDispatcher()->removeEventListenersForTarget(this);
    // The garden's units need their skeletons no longer; whatever no other page keeps goes.
    ResourcesManager* resources = ResourcesManager::sharedManager();
    if (MotionResources* motions = resources != nullptr ? resources->getMotionResources() : nullptr) {
        // The order matters: while this page's ids are still listed under its key they count as
        // kept, and the removal after it would spare them.
        motions->replaceKeepIds(kMotionKeepKey, {});
        motions->removeSpineDataToLeaveKeepIds();
    }
}

void QOXProfileLayer::initSubLayers()
{
    // Fills _garden, which nothing else in this class sets.
    HomeGardenHost::addGarden(this, _garden);
    // Made once: on a second entry the card is still a child of the page and keeps its profile.
    if (!_uiLayer) {
        QOXProfileUILayer* layer = QOXProfileUILayer::createFromCcbi();
        if (layer == nullptr) {
            engine::Log::warning(kTag, "the profile card's layout did not load; the page shows the garden alone");
            return;
        }
        _uiLayer = layer;
        addChild(layer);
    }
}

// ---- requests and replies ------------------------------------------------------------------

void QOXProfileLayer::setRequestParamOfProfile(QOXHttpConnection::RequestParam& param)
{
    param.path = kProfilePath;
    param.tag = kProfileRequestTag;
    // Only with a stamp: an empty one would tell the server the table is empty.
    QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
    if (const std::string stamp = masters->getUnitMaster()->getLastModified(); !stamp.empty()) {
        QOXHttpConnection::addUnitModifiedToPostData(stamp, param);
    }
}

bool QOXProfileLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Without its subject a reply has no tag to sort it by, so it ends here and still counts as
    // handled.
    if (subject == nullptr) {
        return true;
    }
    // Held as a std::string so that == compares the text with the constants and not two pointers.
    // A tag that matches neither branch changes nothing on the page.
    const std::string tag = subject->getRequestParam().tag;
    KWJSON* reply = subject->getJson();
    if (tag == kProfileRequestTag) {
        setup(reply);
        // Comes after setup, so the page appears already filled. setup returns at once for a null
        // reply, and the page is shown then too.
        setVisible(true);
    } else if (tag == QOXProfileUILayer::kFriendRequestTag && _uiLayer && reply != nullptr) {
        // The whole reply is the new profile.
        setupUILayer(KWJSON::convertStringDictionary(reply, "", true));
    }
    return true;
}

void QOXProfileLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
    if (KWScene* scene = pageScene()) {
        scene->hideHeader();
    }
}

void QOXProfileLayer::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    KWJSON* profile = json->getArrayByKey("PROFILE");
    // The profile's unit may be one the local table has not met yet: the reply's records first.
    QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateIndividual(json, true);
    setupHeaderAndFooter(json);
    if (profile != nullptr) {
        setupUILayer(KWJSON::convertStringDictionary(profile, "", true));
    } else {
        // The card keeps what it showed (its layout's defaults at first); the garden still comes.
        engine::Log::warning(kTag, "the profile reply has no PROFILE object; the card shows no profile");
    }
    // The garden is set up before the listener is handed out, so that the objects made from this
    // reply can receive it. releaseSubLayers takes it back.
    setupHomeGarden(json);
    if (_garden && _garden->getGardenLayer() != nullptr) {
        if (GardenObjectContainer* objects = _garden->getGardenLayer()->getObjectContainer()) {
            objects->setEffectEventListenerAll(this);
        }
    }
}

void QOXProfileLayer::setupUILayer(engine::Dictionary* profile)
{
    if (!_uiLayer || profile == nullptr) {
        return;
    }
    // Read again for each profile, so a fold made on one player's card also holds for the next. A
    // player who never folded the comment gets false, the open balloon.
    const bool hidden = engine::UserDefault::getInstance()->getBoolForKey(kCommentHideKey, false);
    // Travels inside the profile because the card looks for it there in its own setup. It replaces
    // any value the reply carried under the same key.
    profile->setObject(engine::Bool::create(hidden), kCommentHideFlagKey);
    // Set before setup, which may already open a dialog whose buttons report through the card to
    // this observer.
    _uiLayer->setObserver(this);
    _uiLayer->setup(profile);
}

// The page goes in as the garden's delegate, which is the link releaseSubLayers undoes.
void QOXProfileLayer::setupHomeGarden(KWJSON* json)
{
    // No observer and not the player's own: the unit card offers no buttons that need the server.
    HomeGardenHost::setup(_garden.get(), json, this, kObjectLongTouchSeconds);
}

// ---- garden ---------------------------------------------------------------------------------

void QOXProfileLayer::beforeUpdateMotionResourceCaches(engine::Array* objects, MotionResources* resources)
{
    if (objects == nullptr || resources == nullptr) {
        return;
    }
    // Replaces the earlier list under this key, so the units of a former garden do not pile up.
    // onExit empties the same key, so both places must use the same constant.
    resources->replaceKeepIds(kMotionKeepKey, characterMasterIdsOf(objects));
}

void QOXProfileLayer::serif(GardenObject* object)
{
    engine::Array* lines = object != nullptr ? object->getSerif() : nullptr;
    GardenForeLayer* fore = _garden ? _garden->getForeLayer() : nullptr;
    // The test for an empty list also protects the modulo below from dividing by zero.
    if (lines == nullptr || lines->count() == 0 || fore == nullptr) {
        return;
    }
    // The remainder keeps the index in range: with 5 lines, a random 17 gives 17 % 5 = 2, the
    // third line.
    const auto pick = static_cast<std::size_t>(engine::Random::lrand48()) % lines->count();
    fore->showSerif(object, DataConverter::toString(lines->getObjectAtIndex(pick), ""));
}

// ---- the card's events ----------------------------------------------------------------------

void QOXProfileLayer::bothRequest(const QOXHttpConnection::RequestParam& param)
{
    // The card fills in path and tag, and the page owns the connection. The reply returns to
    // handleSuccess under the card's tag.
    startConnectionByBothDirection(param);
}

void QOXProfileLayer::unidirectionalRequest(const QOXHttpConnection::RequestParam& param)
{
    startConnectionByUniDirection(param);
}

void QOXProfileLayer::back()
{
    // Stored before the switch, so the address is already there when the web scene starts.
    WebScene::_accessUrl = _uiLayer ? _uiLayer->getReturnUrl() : std::string(kFallbackReturnUrl);
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
}

void QOXProfileLayer::showUnitDetail(QOXUnit* unit)
{
    if (!_garden || unit == nullptr) {
        return;
    }
    _garden->showUnitDetail(unit, nullptr);
    // One unit is shown here; there is no garden round to step through.
    GardenUnitDetail* detail = _garden->getDetail();
    // Looked up after showUnitDetail, once the detail has been asked to open; a missing detail or
    // layer just skips the step.
    if (GardenUnitDetailLayer* card = detail != nullptr ? detail->getDetailLayer() : nullptr) {
        card->setExchangeButtonEnabled(false);
    }
}

void QOXProfileLayer::selectedUnit(QOXUnit* unit)
{
    showUnitDetail(unit);
}

void QOXProfileLayer::selectedUnitWithLongTouch(QOXUnit* unit)
{
    // A long touch opens the same detail as a tap.
    showUnitDetail(unit);
}

void QOXProfileLayer::storeCommentHidden(bool hidden)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kCommentHideKey, hidden);
    // The value is already set in memory, so profiles shown later in this run follow it even when
    // the write fails.
    if (!store->flush()) {
        engine::Log::warning(kTag, "the comment's folded state could not be saved; it holds until the app ends");
    }
}

void QOXProfileLayer::selectedHide(QOXProfileCommentNode* commentNode)
{
    if (commentNode != nullptr) {
        commentNode->hide();
    }
    // Stored even without a node, so the next profile still opens folded.
    storeCommentHidden(true);
}

void QOXProfileLayer::selectedAppear(QOXProfileCommentNode* commentNode)
{
    if (commentNode != nullptr) {
        commentNode->appear();
    }
    storeCommentHidden(false);
}

// ---- keys and touches ---------------------------------------------------------------------------

bool QOXProfileLayer::isModalShown() const
{
    KWScene* scene = pageScene();
    // Without a scene there is nothing that could cover the page, so the answer is false.
    return scene != nullptr && scene->getDisplayedModalLayer() != nullptr;
}

void QOXProfileLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // The dialog is a child of the card, so it is looked up there and not through the scene. One
    // press deals with one thing: with a dialog and a modal layer both up, the first press closes
    // the dialog, the second goes to the modal layer and the third leaves the page.
    if (QOXInfoDialog* dialog = _uiLayer ? _uiLayer->getDisplayedDialog() : nullptr) {
        QOXPageLayer::playSEClick();
        dialog->removeFromParent();
        return;
    }
    if (QOXPageBackKey::dismissShownModal(pageScene())) {
        return;
    }
    back();
}

void QOXProfileLayer::cancelToggle()
{
    unschedule(kToggleKey);
}

bool QOXProfileLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->beganSingleTouch(touch, event);
        const double seconds = _touchUtils->getLongTouchSeconds();
        // Fires once, unless a release, a drag, a cancelled touch or onExit unschedules it first.
        // The key is what cancelToggle finds it by.
        scheduleOnce([this](float) { toggleUILayer(); }, static_cast<float>(seconds), kToggleKey);
    }
    // Claimed in any case, because moves and the release are delivered only for a touch that was
    // claimed here.
    return true;
}

void QOXProfileLayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (!_touchUtils) {
        return;
    }
    _touchUtils->movedSingleTouch(touch, event);
    // A drag is no long touch: from here on the touch counts as ended.
    if (_touchUtils->isMovedDistance(touch, _touchUtils->getValidMoveDistanceAsTap())) {
        // The real release calls onTouchEnded again later, so that method has to bear running more
        // than once for one touch.
        onTouchEnded(touch, event);
    }
}

void QOXProfileLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->endedSingleTouch(touch, event);
    }
    cancelToggle();
}

void QOXProfileLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A touch the system takes away must stop the pending toggle just as a release does.
    onTouchEnded(touch, event);
}

void QOXProfileLayer::toggleUILayer()
{
    // Tested when the time is up and not when the finger goes down, so a modal layer that opened
    // during the hold still prevents the toggle.
    if (!_uiLayer || isModalShown()) {
        return;
    }
    // A hidden card also goes quiet: its button actions test isVisible before they act.
    _uiLayer->setVisible(!_uiLayer->isVisible());
}
