/*
 * Runs the player's garden as a stack of layers. onEnter builds the layers, and setup needs them,
 * because it refills them with background, objects and effects from each page reply. Touches on
 * the ground layer turn into gathering taps, flick actions or, in edit mode, dragging a unit by
 * holding it, while long taps on the objects open a unit card whose buttons come back here. Editor
 * callbacks change the selected item in the edit layer first and then redraw the garden from that
 * selection. The card, the drag and the preview each remember an object or item between calls, so
 * code that takes objects out of the garden has to let go of those first.
 */
#include "Garden/View/HomeGarden.h"

#include "Connection/Url.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Url/QOXURLTransition.h"
#include "Garden/Edit/GardenEditActionData.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditEffectData.h"
#include "Garden/Edit/GardenEditGroundData.h"
#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "Garden/Image/GardenImageSpine.h"
#include "Garden/View/CollisionNode.h"
#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenBGLayer.h"
#include "Garden/View/GardenForeLayer.h"
#include "Garden/View/GardenJsonConverter.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/GardenObjectOperator.h"
#include "Garden/View/GardenUnitDetail.h"
#include "Garden/View/GardenUnitDetailLayer.h"
#include "Garden/View/Gardener.h"
#include "Garden/View/HomeGardenObserver.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "UnitMenu/List/QOXUnitListDetailObserver.h"

#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace Key = GardenJsonConverter::Key;

// Out of 255, so the garden still shows faintly behind the card.
constexpr unsigned char kCardBackgroundOpacity = 200;

// Where the gathering mark starts its fall, and how it comes down, bounces and goes.
constexpr float kGatherMarkStartY = 1300.0f;
// Longer than the fall, so the mark is still brightening when it lands. The whole show takes 0.3 +
// 2.4 + 0.3 = 3 seconds.
constexpr float kGatherMarkFadeInSeconds = 0.3f;
constexpr float kGatherMarkFallSeconds = 0.2f;
constexpr float kGatherMarkFallRate = 3.0f;
// Shared by all the jumps: 2.4 seconds over 4 jumps is 0.6 seconds each.
constexpr float kGatherMarkJumpSeconds = 2.4f;
constexpr float kGatherMarkJumpHeight = 20.0f;
constexpr int kGatherMarkJumps = 4;
constexpr float kGatherMarkFadeOutSeconds = 0.3f;
constexpr float kGatherMarkScale = 0.5f;

// How far and fast the flick arrow slides.
constexpr float kFlickMarkDistance = 100.0f;
// Times both the slide and the fade, so the arrow has vanished just as it arrives.
constexpr float kFlickMarkSeconds = 0.2f;
constexpr float kFlickMarkRate = 2.0f;

// Where a new guest comes to rest: across the garden less a margin, low on the ground.
constexpr float kGuestMargin = 100.0f;
// The rest height is this plus a random share of the range below, so from 300 up to 500.
constexpr float kGuestRestLowY = 300.0f;
constexpr float kGuestRestRangeY = 200.0f;
constexpr float kGuestDropRate = 2.0f;

void playDecideSound()
{
    KWAudioEngine::sharedInstance()->playEffect(HomeGarden::kDecideSound);
}

// Null when no scene runs or the running one is of another kind, so callers test the result before
// using it.
KWScene* runningKWScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

// Stops and takes away the parent's child of that tag, so that a mark starts over.
void removeMark(engine::Node* parent, int tag)
{
    if (engine::Node* old = parent->getChildByTag(tag)) {
        old->stopAllActions();
        parent->removeChild(old, true);
    }
}

// The rotation that turns the arrow picture, drawn pointing right, along the direction.
float arrowRotation(const engine::Vec2& direction)
{
    // Rotation runs clockwise, so an upward direction (0, 1) gives 270 and a downward one gives
    // 90. A direction with no length falls through to 0, the picture as drawn.
    if (direction.x < 0.0f) {
        return 180.0f;
    }
    if (direction.y > 0.0f) {
        return 270.0f;
    }
    if (direction.y < 0.0f) {
        return 90.0f;
    }
    return 0.0f;
}

// The position step toward the target on one axis: the whole rest when it is shorter than the
// step's share of that axis.
float stepOnAxis(float remaining, float share)
{
    // Magnitudes are compared because both values are negative when the target lies to the left or
    // below: a rest of -3 against a share of -5 gives -3, which lands on the target instead of
    // passing it.
    return std::fabs(remaining) < std::fabs(share) ? remaining : share;
}

// Null for a missing object and for one whose image is not a spine, such as a still picture. The
// drag code relies on this to skip the animations.
GardenImageSpine* spineOf(GardenObject* object)
{
    return object != nullptr ? dynamic_cast<GardenImageSpine*>(object->getImage()) : nullptr;
}

} // namespace

HomeGarden* HomeGarden::create()
{
    return engine::createWithInit<HomeGarden>();
}

HomeGarden::~HomeGarden()
{
    // The card may outlive the garden in the scene's modal layer; it must not call back here.
    if (_detail && _detail->getDetailLayer() && _detail->getDetailLayer()->getObserver() == this) {
        // Cleared only while this garden is still the registered observer, so that one set later
        // by someone else is left alone.
        _detail->getDetailLayer()->setObserver(nullptr);
    }
    if (_editLayer && _editLayer->getObserver() == this) {
        _editLayer->setObserver(nullptr);
    }
    if (_touchLayer) {
        _touchLayer->_observer = nullptr;
    }
    Gardener::removeGardenObjectAll(_gardenLayer.get());
}

// The layers are not made here: their size comes from the parent, which is first known in onEnter.
bool HomeGarden::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    _flickController = FlickController::create();
    return _flickController != nullptr;
}

// Runs on every entry, not just the first. The layers are made once and kept, while the tap count
// and the sizes are set afresh.
void HomeGarden::onEnter()
{
    engine::Node::onEnter();
    _tapCount = 0;
    if (getParent() != nullptr) {
        // Has to come before createSubLayers, which makes the touch layer in this size.
        setContentSize(getParent()->getContentSize());
    }
    if (!_gardenLayer) {
        createSubLayers();
    }
    if (_touchLayer) {
        // A touch layer kept from an earlier entry still has its old size, so it is set again
        // here.
        _touchLayer->setContentSize(getContentSize());
        if (_touchLayer->getTouchUtils()) {
            _touchLayer->getTouchUtils()->setValidMoveDistanceAsFlick(engine::Vec2(kFlickDistance, kFlickDistance));
        }
    }
}

void HomeGarden::createSubLayers()
{
    // Each later layer is drawn above the earlier ones and offered touches first.
    _bgLayer = GardenBGLayer::createFromCcbi();
    if (_bgLayer) {
        addChild(_bgLayer.get());
    }
    _gardenLayer = GardenLayer::create();
    if (_gardenLayer) {
        addChild(_gardenLayer.get());
    }
    _foreLayer = GardenForeLayer::create();
    if (_foreLayer) {
        addChild(_foreLayer.get());
    }
    _editLayer = GardenEditLayer::createFromCcbi();
    if (_editLayer) {
        _editLayer->setObserver(this);
        // The editor starts switched off; setEditEnabled turns it on.
        _editLayer->setActive(false);
        addChild(_editLayer.get());
    }
    _touchLayer = GardenTouchLayer::create(getContentSize());
    if (_touchLayer) {
        _touchLayer->_observer = this;
        // This layer lies on top and is offered touches first. Without swallowing, they still
        // reach the editor and the garden objects below.
        _touchLayer->setSwallow(false);
        addChild(_touchLayer.get());
    }
}

// Leaves the layers in place but empties the garden. A later onEnter does not refill it; that
// takes another call of setup.
void HomeGarden::onExit()
{
    cancelDragWatching();
    unschedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::resetTapCount));
    // Must run before the layer is emptied, because the listeners are taken off by way of the
    // container's objects.
    removeAsListenerFromObjects();
    // The objects and their listeners keep each other; only emptying the layer lets them go.
    Gardener::removeGardenObjectAll(_gardenLayer.get());
    _detailObject.reset();
    engine::Node::onExit();
}

// Does nothing before the first onEnter, since there is no garden layer yet to fill.
void HomeGarden::setup(KWJSON* reply)
{
    if (reply == nullptr || !_gardenLayer) {
        return;
    }
    engine::RefPtr<Gardener> gardener = Gardener::create();
    if (!gardener) {
        return;
    }
    // Every page reply rebuilds the garden: the objects of the last one go first, with any drag
    // or card that points at them.
    cancelDragWatching();
    removeAsListenerFromObjects();
    Gardener::removeGardenObjectAll(_gardenLayer.get());
    _detailObject.reset();

    // Null when the reply has no garden member. The old objects are gone by then, and the layers
    // are still handed the null.
    _gardenData = gardener->convertToGardenData(Gardener::pickOutGardenJson(reply));
    engine::Dictionary* garden = _gardenData.get();
    _gardenLayer->setup(garden);
    if (_bgLayer) {
        _bgLayer->updateBG(garden);
    }
    if (_foreLayer) {
        _foreLayer->setup(garden);
    }
    setupByConfigData(garden);
    // Comes last because the objects to listen to exist only once the garden layer has been set
    // up.
    addAsListenerToObjects();
}

void HomeGarden::addAsListenerToObjects()
{
    if (_gardenLayer && _gardenLayer->getObjectContainer()) {
        _gardenLayer->getObjectContainer()->addTouchEventListenerAll(this);
    }
}

void HomeGarden::removeAsListenerFromObjects()
{
    if (_gardenLayer && _gardenLayer->getObjectContainer()) {
        _gardenLayer->getObjectContainer()->removeTouchEventListenerAll(this);
    }
}

void HomeGarden::setEditEnabled(bool enabled)
{
    if (!enabled) {
        // A unit in hand stays where it is when the mode is switched off; it is neither dropped
        // nor sent back as in finishDragging.
        cancelDragWatching();
    }
    if (_editLayer) {
        _editLayer->setActive(enabled);
    }
}

bool HomeGarden::isEditEnabled() const
{
    // There is no separate flag for edit mode: the visibility of the edit layer is the state, so
    // hiding that layer by other means would end the mode as well.
    return _editLayer && _editLayer->isVisible();
}

void HomeGarden::updateEditLayer(KWJSON* reply)
{
    if (_editLayer && reply != nullptr) {
        // New editor data replaces the items a pending preview would return to.
        _previewReturnItem = nullptr;
        _editLayer->setup(reply);
    }
}

void HomeGarden::updateEditLayerAfterPurchase(KWJSON* reply)
{
    if (_editLayer) {
        _editLayer->setupAfterPurchase(reply);
    }
}

// ---- unit card ----------------------------------------------------------------------------------

void HomeGarden::showUnitDetail(GardenObject* object)
{
    // In edit mode a long press picks a unit up, so it must not open the card too.
    if (object == nullptr || isEditEnabled()) {
        return;
    }
    showUnitDetail(object->getUnit(), object);
}

// The object may be null when a card is wanted for a unit alone. Then cardUnit gives null, and the
// buttons that act on the unit do nothing, while close still works.
void HomeGarden::showUnitDetail(QOXUnit* unit, GardenObject* object)
{
    KWScene* scene = runningKWScene();
    // A modal layer already on show blocks the card, so a second long tap cannot replace what the
    // player has open.
    if (unit == nullptr || scene == nullptr || scene->getDisplayedModalLayer() != nullptr) {
        return;
    }
    setDetailObject(object);
    playDecideSound();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    GardenUnitDetail* card = GardenUnitDetail::create();
    if (modal == nullptr || card == nullptr) {
        return;
    }
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B(0, 0, 0), kCardBackgroundOpacity);
    card->setTargetUnit(unit);
    card->setOwnGarden(_ownGarden);
    modal->addContentsNode(card);
    scene->dismissAndDisplayModalLayer(modal);
    if (card->getDetailLayer() != nullptr) {
        card->getDetailLayer()->setObserver(this);
    }
    _detail = card;
}

void HomeGarden::updateUnitDetail(GardenObject* object)
{
    // _detail is kept after the card is closed, so its parent is what tells whether the card is
    // still on show.
    if (object == nullptr || object->getUnit() == nullptr || !_detail || _detail->getParent() == nullptr ||
        _detail->getDetailLayer() == nullptr) {
        return;
    }
    showUnitOnCard(object);
}

// Expects the card, its detail layer and the object's unit to exist; both callers check that
// first.
void HomeGarden::showUnitOnCard(GardenObject* object)
{
    GardenUnitDetailLayer* card = _detail->getDetailLayer();
    QOXUnit* unit = object->getUnit();
    _detail->setTargetUnit(unit);
    card->update(unit, _ownGarden);
    card->playTimeline(GardenUnitDetailLayer::getTimelineNameForExchangeUnit(unit));
    // Moves the starting point for the next changeUnit, and makes the card's buttons act on the
    // unit now shown.
    setDetailObject(object);
}

void HomeGarden::setDetailObject(GardenObject* object)
{
    _detailObject = object;
}

// The unit is read from the remembered object on each call. A result other than null also proves
// that the card and its detail layer exist, so callers use them without testing again.
QOXUnit* HomeGarden::cardUnit() const
{
    if (!_detail || _detail->getDetailLayer() == nullptr || !_detailObject) {
        return nullptr;
    }
    return _detailObject->getUnit();
}

void HomeGarden::close()
{
    // A card opened for a unit alone (the profile page's) has no detail object, and must close too.
    if (!_detail || _detail->getDetailLayer() == nullptr) {
        return;
    }
    playDecideSound();
    // Only the modal layer goes; _detail and the detail object stay set until they are replaced or
    // reset.
    if (KWScene* scene = runningKWScene()) {
        scene->dismissModalLayer();
    }
}

void HomeGarden::leader(GardenUnitDetailLayer*)
{
    QOXUnit* unit = cardUnit();
    // Only units whose master has a mate_type of 0 pass; equipment applies the same test.
    if (unit == nullptr || unit->getMaster().mate_type != 0) {
        return;
    }
    if (_observer) {
        _observer->onSetUnitToLeader(unit);
    }
}

void HomeGarden::unitLock(GardenUnitDetailLayer*)
{
    QOXUnit* unit = cardUnit();
    if (unit == nullptr) {
        return;
    }
    // The unit is switched first, so both the button and the observer read the new state: a locked
    // unit reaches the observer already unlocked.
    unit->setLockStatus(!unit->isLocked());
    _detail->getDetailLayer()->updateLockButton(unit->isLocked());
    if (_observer) {
        _observer->onSetUnitToLock(unit);
    }
}

void HomeGarden::equipment(GardenUnitDetailLayer*)
{
    QOXUnit* unit = cardUnit();
    if (unit == nullptr || unit->getMaster().mate_type != 0) {
        return;
    }
    QOXPageMenu::changePageWithURL(QOXUnitListDetail::equipmentPageUrl(*unit));
}

void HomeGarden::multiEquipment(int category)
{
    QOXUnit* unit = cardUnit();
    if (unit != nullptr && _observer) {
        _observer->onSetEquipment(unit, category);
    }
}

void HomeGarden::mix(GardenUnitDetailLayer*)
{
    // The unit lists open the same training and evolution pages under the same conditions.
    if (QOXUnit* unit = cardUnit()) {
        QOXUnitListDetailObserver().onJummpToMix(unit);
    }
}

void HomeGarden::evo(GardenUnitDetailLayer*)
{
    if (QOXUnit* unit = cardUnit()) {
        QOXUnitListDetailObserver().onJummpToEvo(unit);
    }
}

void HomeGarden::collection(GardenUnitDetailLayer*)
{
    // The unit may be null here, as on a card opened without an object; a null address then ends
    // the call before any sound or page change.
    Url* url = QOXPageLayer::makeCollectionUrl(cardUnit());
    if (url == nullptr) {
        return;
    }
    playDecideSound();
    if (SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        if (KWScene* scene = runningKWScene()) {
            scene->dismissModalLayer();
        }
    }
    // The page on show now is passed along as parameter "r", read before the transition begins.
    url->appendGetParamater("r", QOXPageCreator::getJumpIdOfCurrentPage());
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url->makeUrl());
    }
}

// When no other unit is found the sound still plays and the card stays as it is.
void HomeGarden::changeUnit(GardenUnitDetailLayer*, int step)
{
    if (cardUnit() == nullptr) {
        return;
    }
    playDecideSound();
    if (GardenObject* target = getTargetObject(step)) {
        showUnitOnCard(target);
    }
}

// Walks the object list as a ring from the shown object, skipping those without a unit. With A, a
// still picture and C in the list and A on the card, a step of 1 passes the picture and gives C; a
// step of -1 wraps from index 0 to 2 and gives C at once. Null when there is no other unit.
GardenObject* HomeGarden::getTargetObject(int step) const
{
    if (!_detailObject || !_gardenLayer || _gardenLayer->getObjectContainer() == nullptr) {
        return nullptr;
    }
    engine::Array* objects = _gardenLayer->getObjectContainer()->getObjects();
    const int count = objects != nullptr ? static_cast<int>(objects->count()) : 0;
    if (count == 0 || step == 0) {
        return nullptr;
    }
    // Stays -1 when the shown object has left the list. A forward search then begins at index 0,
    // and a backward one wraps to the last index.
    int start = -1;
    for (int i = 0; i < count; ++i) {
        if (objects->getObjectAtIndex(static_cast<size_t>(i)) == _detailObject.get()) {
            start = i;
            break;
        }
    }
    // An object no longer in the garden is looked past once round; otherwise the search ends on
    // coming back to it.
    const int tries = start < 0 ? count : count - 1;
    int index = start;
    for (int tried = 0; tried < tries; ++tried) {
        // Only the sign of step counts: 3 moves on by one object, just as 1 does.
        index += step > 0 ? 1 : -1;
        if (index >= count) {
            index = 0;
        } else if (index < 0) {
            index = count - 1;
        }
        auto* object = dynamic_cast<GardenObject*>(objects->getObjectAtIndex(static_cast<size_t>(index)));
        if (object != nullptr && object->getUnit() != nullptr && object != _detailObject.get()) {
            return object;
        }
    }
    return nullptr;
}

// ---- garden objects -----------------------------------------------------------------------------

void HomeGarden::tapped(GardenObject* object)
{
    if (object != nullptr && object->getType() == GardenObject::TypeUnit) {
        // A tap on a unit breaks the run of ground taps that onTapped counts toward gathering.
        _tapCount = 0;
    }
}

void HomeGarden::longTapped(GardenObject* object)
{
    showUnitDetail(object);
}

// ---- editor -------------------------------------------------------------------------------------

void HomeGarden::onChangedGround(GardenEditGroundData* ground)
{
    if (_observer) {
        _observer->onChangedGround(ground);
    }
    if (_editLayer) {
        // Has to come before applySelectedGround, which takes no ground as a parameter but reads
        // the selected one back from the editor data.
        _editLayer->changeSelectedItem(ground);
    }
    applySelectedGround();
}

// Shared by a real change, a preview and the return from one, as all three first set the
// selection. With no ground selected the garden stays as it is.
void HomeGarden::applySelectedGround()
{
    GardenEditorDataSource* data = _editLayer ? _editLayer->getEditorData() : nullptr;
    auto* ground =
        data != nullptr ? dynamic_cast<GardenEditGroundData*>(data->getSelectedEditItem(GardenObjectTypes::Ground))
                        : nullptr;
    if (ground == nullptr) {
        return;
    }
    if (_bgLayer) {
        _bgLayer->updateGround(ground->getObjPath());
    }
    applySelectedEffects();
    if (_gardenLayer) {
        // A drag or card on an object about to go would reach it after it left.
        if (_draggedObject && _draggedObject->getType() != GardenObject::TypeUnit) {
            cancelDragWatching();
        }
        // Removal goes by type, so the old frames and pictures must leave before the new ones are
        // added; the other way round would take out the new ones too. Units are not touched.
        _gardenLayer->removeObjectsByType(GardenObject::TypeOuterFrame);
        _gardenLayer->addOuterFrames(ground->getOuterFrame(), _gardenData.get());
        _gardenLayer->removeObjectsByType(GardenObject::TypeStill);
        _gardenLayer->addObjects(ground->getObject(), _gardenData.get(), nullptr);
    }
}

// Both effect lists come from the editor data, so the wanted item has to be selected before this
// is called.
void HomeGarden::applySelectedEffects()
{
    GardenEditorDataSource* data = _editLayer ? _editLayer->getEditorData() : nullptr;
    if (data == nullptr) {
        return;
    }
    if (_foreLayer) {
        _foreLayer->updateEffects(data->getForeEffects());
    }
    if (_bgLayer) {
        _bgLayer->updateEffects(data->getBgEffects());
    }
}

void HomeGarden::onChangedEffect(GardenEditEffectData* effect)
{
    if (_observer) {
        _observer->onChangedEffect(effect);
    }
    if (_editLayer) {
        _editLayer->changeSelectedItem(effect);
    }
    applySelectedEffects();
}

void HomeGarden::onPreviewGround(GardenEditGroundData* ground)
{
    // Ends an earlier preview first, so that the item remembered below is the player's real
    // choice. With A selected and B on preview, previewing C goes back to A before remembering it;
    // without this step B would be remembered, and cancelling would leave B selected.
    returnFromPreview();
    GardenEditorDataSource* data = _editLayer ? _editLayer->getEditorData() : nullptr;
    if (data == nullptr) {
        return;
    }
    // The observer is not told of a preview, in contrast to onChangedGround; the ground is only
    // shown.
    _previewReturnItem = data->getSelectedEditItem(GardenObjectTypes::Ground);
    _editLayer->changeSelectedItem(ground);
    applySelectedGround();
}

// Does nothing when no preview is pending, so the cancel, shop and next-preview paths can all call
// it without asking.
void HomeGarden::returnFromPreview()
{
    GardenEditData* item = _previewReturnItem;
    if (item == nullptr) {
        return;
    }
    // Forgotten before it is applied, so one preview is undone only once.
    _previewReturnItem = nullptr;
    if (_editLayer) {
        _editLayer->changeSelectedItem(item);
    }
    if (item->getType() == GardenObjectTypes::Ground) {
        applySelectedGround();
    }
}

void HomeGarden::onCanceledPurchasingGardenItem(GardenEditData*)
{
    returnFromPreview();
}

void HomeGarden::onPurchasedGardenItem(GardenEditData* item)
{
    if (item == nullptr) {
        return;
    }
    if (_observer) {
        _observer->onPurchasedGardenItem(item);
    }
    // The bought ground stays on show.
    _previewReturnItem = nullptr;
}

void HomeGarden::onSelectedShopTransition()
{
    // The garden is back on the selected ground before the observer hears of the move to the shop.
    returnFromPreview();
    if (_observer) {
        _observer->onSelectedShopTransition();
    }
}

void HomeGarden::onFinishedGardenEdit()
{
    if (_observer) {
        _observer->onFinishedGardenEdit();
    }
}

void HomeGarden::onSelectedAction(GardenEditActionData* action)
{
    if (action != nullptr) {
        // An action id of kNone is dropped inside playFlickAction.
        playFlickAction(static_cast<GardenAction::ActionID>(action->getActionID()));
    }
}

void HomeGarden::onSelectedGatherAction(engine::Touch* touch)
{
    playGatherAction(touch);
}

void HomeGarden::onChangedGuest(int frame, GardenEditGuestData* guest)
{
    if (_observer) {
        _observer->onChangedGuest(frame, guest);
    }
    if (_gardenLayer && _gardenLayer->getObjectContainer()) {
        if (GardenObject* old = _gardenLayer->getObjectContainer()->getObjectByGuestFrameNumber(frame)) {
            // The leaving guest may be the unit under the finger, either waiting to be picked up
            // or already in hand, so the drag has to let go of it before it is removed.
            if (old == _draggedObject.get() || old == _dragCandidate.get()) {
                cancelDragWatching();
            }
            Gardener::removeGardenObject(_gardenLayer.get(), old);
        }
        _gardenLayer->updateMotionResourceCaches();
    }
    // A null guest adds nothing, which leaves the frame empty; the edit layer is told in either
    // case.
    addGuestToGardenLayer(frame, guest);
    if (_editLayer) {
        _editLayer->changeGuestUnit(frame, guest);
    }
}

// Builds a record like those of the page reply, with its values as strings, so that a guest chosen
// in the editor is made by the same Gardener::createUnit as the others.
void HomeGarden::addGuestToGardenLayer(int frame, GardenEditGuestData* guest)
{
    if (guest == nullptr || !_gardenLayer) {
        return;
    }
    const float r1 = static_cast<float>(engine::Random::lrand48Fraction());
    const float r2 = static_cast<float>(engine::Random::lrand48Fraction());
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // Keeps the margin free on both sides: a visible width of 640 and an r1 of 0.5 give 100 + 0.5
    // * 440 = 320.
    const float x = kGuestMargin + r1 * (width - 2.0f * kGuestMargin);
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(std::to_string(guest->getItemID())), Key::kId);
    record->setObject(engine::String::create(std::to_string(x)), Key::kX);
    record->setObject(engine::String::create(std::to_string(kGuestDropStartY)), Key::kY);
    // The frame number marks the guest, so that a later change of the same frame can find and
    // replace it.
    record->setObject(engine::String::create(std::to_string(frame)), Key::kGuest);
    GardenObject* object =
        Gardener::createUnit(record, QOXStaticDataCollection::sharedInstance()->getUnitMaster());
    if (object == nullptr) {
        return;
    }
    // setup registers this garden with the objects present at that time; a guest added later needs
    // its own registration, or its taps would not arrive here.
    object->addTouchEventListener(this);
    Gardener::addGardenObject(_gardenLayer.get(), object);
    // Keeps the same x, so the guest drops straight down from kGuestDropStartY. An r2 of 0.25
    // brings it to rest at 300 + 0.25 * 200 = 350.
    const engine::Vec2 rest(x, kGuestRestLowY + r2 * kGuestRestRangeY);
    object->runAction(engine::EaseIn::create(engine::MoveTo::create(kGuestDropSeconds, rest), kGuestDropRate));
}

// ---- gathering ----------------------------------------------------------------------------------

void HomeGarden::tapped(GardenTouchLayer* layer)
{
    onTapped(layer);
}

void HomeGarden::onTapped(GardenTouchLayer* layer)
{
    if (!_gatheringEnabled) {
        return;
    }
    ++_tapCount;
    if (_tapCount < kGatherTapCount) {
        // Restarts the wait on each tap, so the time limit applies to the gap between two taps and
        // not to the whole run.
        unschedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::resetTapCount));
        scheduleOnce(ENGINE_SCHEDULE_SELECTOR(HomeGarden::resetTapCount), kTapCountResetSeconds);
        return;
    }
    // Cleared before gathering, so the next gathering needs a full run of taps again.
    _tapCount = 0;
    unschedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::resetTapCount));
    if (layer != nullptr && layer->getTouchUtils() != nullptr) {
        // The units gather where the last tap of the run landed.
        playGatherAction(layer->getTouchUtils()->getDetectedTouch());
    }
}

void HomeGarden::resetTapCount(float)
{
    _tapCount = 0;
}

void HomeGarden::playGatherAction(engine::Touch* touch)
{
    // The background layer carries the mark; without it nothing gathers either.
    if (touch == nullptr || !_bgLayer) {
        return;
    }
    // Touches come in world coordinates. The converted point is in this node's space and is used
    // unchanged in the garden and background layers, so those have to keep their origin on this
    // node's.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    playGatherObjectAction(point);
    playGatherPointMarkAnimation(_bgLayer.get(), point);
}

void HomeGarden::playGatherObjectAction(const engine::Vec2& point)
{
    if (!_gardenLayer) {
        return;
    }
    engine::RefPtr<GardenObjectOperator> gardenOperator = GardenObjectOperator::create();
    gardenOperator->gatherObject(_gardenLayer->getObjectContainer(), point);
}

void HomeGarden::playGatherPointMarkAnimation(engine::Node* parent, const engine::Vec2& point)
{
    if (parent == nullptr) {
        return;
    }
    removeMark(parent, kGatherMarkTag);
    engine::Sprite* mark = engine::Sprite::create(kGatherMarkPicture);
    if (mark == nullptr) {
        return;
    }
    mark->setTag(kGatherMarkTag);
    // Starts straight above the target, so the mark falls vertically. The point is in the parent's
    // coordinates.
    mark->setPosition(engine::Vec2(point.x, kGatherMarkStartY));
    // The anchor sits at the middle of the lower edge, so the foot of the mark lands on the point,
    // not its centre.
    mark->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // Starts invisible, as the first fade raises the opacity to 255.
    mark->setOpacity(0);
    mark->setScale(kGatherMarkScale);
    parent->addChild(mark);
    auto* fall = engine::EaseIn::create(engine::Spawn::create(engine::FadeTo::create(kGatherMarkFadeInSeconds, 255),
                                                              engine::MoveTo::create(kGatherMarkFallSeconds, point)),
                                        kGatherMarkFallRate);
    // The jumps aim at the point where the mark already stands, so it bounces on the spot.
    // RemoveSelf has to be last, because it takes the mark off its parent once it has faded.
    mark->runAction(engine::Sequence::create(
        fall, engine::JumpTo::create(kGatherMarkJumpSeconds, point, kGatherMarkJumpHeight, kGatherMarkJumps),
        engine::FadeTo::create(kGatherMarkFadeOutSeconds, 0), engine::RemoveSelf::create()));
}

// ---- flicks -------------------------------------------------------------------------------------

void HomeGarden::setupByConfigData(engine::Dictionary* garden)
{
    // A garden without a config part keeps the flick settings and the gathering switch from the
    // previous setup.
    engine::Dictionary* config = Gardener::pickOutConfigData(garden);
    if (config == nullptr) {
        return;
    }
    setupFlickController(config);
    // The switch changes only when the config has this member; 0 turns gathering off and other
    // numbers turn it on.
    if (engine::Ref* gathering = config->objectForKey(Key::kGathering)) {
        _gatheringEnabled = DataConverter::toInt(gathering, 0) != 0;
    }
}

void HomeGarden::setupFlickController(engine::Dictionary* config)
{
    auto* flick = config != nullptr ? dynamic_cast<engine::Dictionary*>(config->objectForKey(Key::kFlick)) : nullptr;
    if (flick == nullptr || !_flickController) {
        return;
    }
    // A list that is missing or is no array is handed on as null and replaces the earlier one.
    _flickController->setConfigList(dynamic_cast<engine::Array*>(flick->objectForKey(Key::kList)));
    _flickController->setDisplayEffect(DataConverter::toInt(flick->objectForKey(Key::kEfFlg), 0) != 0);
}

// touchEnded calls this for every lifted finger, flick or not, so the type check below decides
// whether anything happens.
void HomeGarden::onFlicked(GardenTouchLayer* layer)
{
    TouchUtils* touchUtils = layer != nullptr ? layer->getTouchUtils() : nullptr;
    if (touchUtils == nullptr || !_flickController || !_flickController->hasConfig() || !_gardenLayer) {
        return;
    }
    TouchUtils::FlickStatus status;
    touchUtils->checkFlickOnlyOneDirection(touchUtils->getDetectedTouch(), status);
    const FlickController::Type type = FlickController::getType(status);
    if (!_flickController->isAvailableType(type)) {
        return;
    }
    playFlickAction(_flickController->getActionId(type));
    if (_flickController->isDisplayEffect()) {
        // The arrow starts where the finger first came down, not where it was lifted, and in this
        // node's space because this node is its parent.
        const engine::Vec2 origin = convertToNodeSpace(touchUtils->getSingleTouchBeganPosWorld());
        playFlickMarkAnimation(this, origin, FlickController::createDirection(type));
    }
}

void HomeGarden::playFlickAction(GardenAction::ActionID id)
{
    // Used by both ground flicks and the editor's action buttons. The action goes to walking units
    // only, not to still pictures or frames.
    if (!_gardenLayer || id == GardenAction::kNone) {
        return;
    }
    engine::RefPtr<GardenObjectOperator> gardenOperator = GardenObjectOperator::create();
    gardenOperator->playAction(_gardenLayer->getObjectContainer(), id, GardenObject::TypeUnit);
}

void HomeGarden::playFlickMarkAnimation(engine::Node* parent, const engine::Vec2& origin,
                                        const engine::Vec2& direction)
{
    if (parent == nullptr) {
        return;
    }
    removeMark(parent, kFlickMarkTag);
    engine::Sprite* arrow = engine::Sprite::create(kFlickMarkPicture);
    if (arrow == nullptr) {
        return;
    }
    arrow->setTag(kFlickMarkTag);
    arrow->setRotation(arrowRotation(direction));
    arrow->setPosition(origin);
    parent->addChild(arrow);
    // Moves the arrow 100 along the direction while it fades: from (300, 200) with direction (-1,
    // 0) it turns by 180 and ends at (200, 200).
    auto* slide = engine::EaseIn::create(
        engine::Spawn::create(engine::MoveTo::create(kFlickMarkSeconds, origin + direction * kFlickMarkDistance),
                              engine::FadeTo::create(kFlickMarkSeconds, 0)),
        kFlickMarkRate);
    arrow->runAction(engine::Sequence::create(slide, engine::RemoveSelf::create()));
}

// ---- ground touches and dragging ----------------------------------------------------------------

void HomeGarden::touchEnded(GardenTouchLayer* layer)
{
    onFlicked(layer);
    if (isEditEnabled()) {
        // The two calls cover both ways a touch can end. A short one still has a waiting
        // candidate, which is forgotten here; after a long one a unit is in hand, which
        // finishDragging puts down.
        unregistMonitoringDragStart();
        finishDragging();
    } else {
        // Edit mode ended under the finger: what it was watching is dropped where it stands.
        cancelDragWatching();
    }
}

void HomeGarden::touchCancelled(GardenTouchLayer* layer)
{
    // A cancelled touch counts as a lifted finger, so a unit in hand is put down by the usual
    // rules.
    touchEnded(layer);
    if (isEditEnabled()) {
        unregistMonitoringDragStart();
        finishDragging();
    }
}

void HomeGarden::touchBegan(GardenTouchLayer* layer)
{
    // A layer already noted means a touch is in progress, so a second finger cannot start another
    // drag.
    if (!isEditEnabled() || _dragTouchLayer != nullptr || layer == nullptr || layer->getTouchUtils() == nullptr) {
        return;
    }
    engine::Touch* touch = layer->getTouchUtils()->getDetectedTouch();
    // Touches on the guest list belong to the editor and must not pick up a unit behind it.
    if (touch == nullptr || (_editLayer && _editLayer->isTappedGuestList(touch))) {
        return;
    }
    // Claimed even when no unit lies under the finger; the end of the touch gives it back.
    _dragTouchLayer = layer;
    if (GardenObject* candidate = getTouchedObjectNearest(layer)) {
        registMonitoringDragStart(candidate);
    }
}

GardenObject* HomeGarden::getTouchedObjectNearest(GardenTouchLayer* layer) const
{
    TouchUtils* touchUtils = layer != nullptr ? layer->getTouchUtils() : nullptr;
    engine::Touch* touch = touchUtils != nullptr ? touchUtils->getDetectedTouch() : nullptr;
    return touch != nullptr ? getObjectNearest(touch->getLocation()) : nullptr;
}

// Of the units whose touch area holds the point, picks the one whose position is closest. Objects
// of other types, and units without a parameter, are passed over.
GardenObject* HomeGarden::getObjectNearest(const engine::Vec2& worldPoint) const
{
    if (!_gardenLayer || _gardenLayer->getObjectContainer() == nullptr) {
        return nullptr;
    }
    GardenObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    engine::Array* objects = _gardenLayer->getObjectContainer()->getObjects();
    if (objects == nullptr) {
        return nullptr;
    }
    for (engine::Ref* element : *objects) {
        auto* object = dynamic_cast<GardenObject*>(element);
        if (object == nullptr || object->getType() != GardenObject::TypeUnit || object->getParameter() == nullptr ||
            !isContainsInSelfArea(object, worldPoint)) {
            continue;
        }
        const engine::Node* parent = object->getParent();
        // An object's position is in its parent's space, so the point is brought there before
        // measuring.
        const engine::Vec2 point = parent != nullptr ? parent->convertToNodeSpace(worldPoint) : worldPoint;
        const float distance = object->getPosition().distance(point);
        // On equal distances the later object wins: 30, 12 and 12 give the third.
        if (nearest == nullptr || distance <= nearestDistance) {
            nearest = object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool HomeGarden::isContainsInSelfArea(GardenObject* object, const engine::Vec2& worldPoint)
{
    return object != nullptr && object->getTouchNode() != nullptr &&
           object->getTouchNode()->isContainsInSelfArea(worldPoint);
}

void HomeGarden::registMonitoringDragStart(GardenObject* object)
{
    _dragCandidate = object;
    // Starts in full for each new candidate, so holds on different units do not add up.
    _dragStartCountdown = kDragStartSeconds;
    schedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::monitorDragStart), kDragStartCheckSeconds);
}

// Ends the wait for a pick-up. The touch layer stays claimed while a unit is in hand, as
// monitorDragging still reads the finger from it.
void HomeGarden::unregistMonitoringDragStart()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::monitorDragStart));
    _dragCandidate.reset();
    // A touch that never picked anything up ends its claim here.
    if (!_draggedObject) {
        _dragTouchLayer = nullptr;
    }
}

void HomeGarden::monitorDragStart(float dt)
{
    if (!_dragCandidate || _dragTouchLayer == nullptr) {
        unregistMonitoringDragStart();
        return;
    }
    TouchUtils* touchUtils = _dragTouchLayer->getTouchUtils();
    engine::Touch* touch = touchUtils != nullptr ? touchUtils->getDetectedTouch() : nullptr;
    // Without a touch to read, the check waits for the next call and the countdown stands still.
    if (touch == nullptr) {
        return;
    }
    // The finger has to stay on the unit for the whole hold, so the wait ends if the finger slides
    // off or the unit walks away from under it.
    if (!isContainsInSelfArea(_dragCandidate.get(), touch->getLocation())) {
        unregistMonitoringDragStart();
        return;
    }
    _dragStartCountdown -= dt;
    if (_dragStartCountdown > 0.0f) {
        return;
    }
    // Holds the object while the member that kept it is cleared.
    engine::RefPtr<GardenObject> candidate = _dragCandidate;
    // Unscheduled directly and not through unregistMonitoringDragStart: nothing is in hand yet, so
    // that method would also drop the touch layer, and monitorDragging would stop at its first
    // call.
    unschedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::monitorDragStart));
    _dragCandidate.reset();
    startDragging(candidate.get());
}

void HomeGarden::startDragging(GardenObject* object)
{
    if (object == nullptr) {
        return;
    }
    _draggedObject = object;
    // finishDragging puts the unit back here when it is let go on a blocked spot.
    _dragStartPosition = object->getPosition();
    registMonitoringDrag();
}

void HomeGarden::registMonitoringDrag()
{
    // No interval is given, so the unit follows the finger on every frame.
    schedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::monitorDragging));
}

void HomeGarden::unregistMonitoringDrag()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::monitorDragging));
}

// Moves the unit a limited step toward the finger, so it trails behind a fast one. Blocked ground
// does not stop it on the way; it only changes the animation, and finishDragging decides where the
// unit ends up.
void HomeGarden::monitorDragging(float)
{
    if (!_draggedObject || _dragTouchLayer == nullptr) {
        unregistMonitoringDrag();
        return;
    }
    TouchUtils* touchUtils = _dragTouchLayer->getTouchUtils();
    engine::Touch* touch = touchUtils != nullptr ? touchUtils->getDetectedTouch() : nullptr;
    if (touch == nullptr) {
        return;
    }
    GardenObject* object = _draggedObject.get();
    const engine::Node* parent = object->getParent();
    engine::Vec2 target = parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    // Added after the conversion, so the offset is in the parent's units.
    target.y += kDragRaise;
    const engine::Vec2 position = object->getPosition();
    const engine::Vec2 remaining = target - position;
    engine::Vec2 step = remaining;
    // Within one step the unit simply arrives; only a longer way has a direction to share out.
    if (remaining.length() > kDragStepPerFrame) {
        // Splits the step by direction: with a rest of (300, 400), which is 500 long, a limit of
        // 10 would give (6, 8).
        const engine::Vec2 share = remaining.normalized() * kDragStepPerFrame;
        step = engine::Vec2(stepOnAxis(remaining.x, share.x), stepOnAxis(remaining.y, share.y));
    }
    object->setPosition(position + step);
    if (GardenImageSpine* spine = spineOf(object)) {
        // Tested after the move, so the animation fits the new place. Each animation starts only
        // when it is not already playing; otherwise it would begin anew on every frame.
        if (isDraggableArea(object)) {
            if (!spine->isPlayingDragAnimation()) {
                spine->playDragAnimation();
            }
        } else if (!spine->isPlayingDragNoEntryAnimation()) {
            spine->playDragNoEntryAnimation();
        }
    }
}

// Only still pictures and outer frames block a unit; other units do not, so units may be dropped
// onto each other. An object without a collision node can go anywhere.
bool HomeGarden::isDraggableArea(GardenObject* object) const
{
    if (object == nullptr || object->getCollisionNode() == nullptr || !_gardenLayer ||
        _gardenLayer->getObjectContainer() == nullptr) {
        return true;
    }
    engine::Array* objects = _gardenLayer->getObjectContainer()->getObjects();
    if (objects == nullptr) {
        return true;
    }
    for (engine::Ref* element : *objects) {
        auto* other = dynamic_cast<GardenObject*>(element);
        if (other == nullptr || other == object || other->getCollisionNode() == nullptr ||
            (other->getType() != GardenObject::TypeStill && other->getType() != GardenObject::TypeOuterFrame)) {
            continue;
        }
        if (object->getCollisionNode()->isCollided(other->getCollisionNode())) {
            return false;
        }
    }
    return true;
}

void HomeGarden::finishDragging()
{
    // Keeps the unit until the end of the block. With nothing in hand the block is skipped, but
    // the lines after it still release the touch.
    if (engine::RefPtr<GardenObject> object = _draggedObject) {
        if (isDraggableArea(object.get())) {
            object->getActionDirector()->playById(GardenAction::kJump);
        } else {
            // A refused drop sends the unit back in one jump to where it was picked up, without a
            // walk.
            object->setPosition(_dragStartPosition);
            object->getActionDirector()->playById(GardenAction::kWin);
        }
        if (GardenImageSpine* spine = spineOf(object.get())) {
            spine->stopDragAnimation();
        }
    }
    _draggedObject.reset();
    _dragTouchLayer = nullptr;
    unregistMonitoringDrag();
}

// Drops the whole drag, at the waiting stage or with a unit in hand, without judging the spot: the
// unit stays where it is and only its drag animation ends. It has to run before objects leave the
// garden, and changes nothing when no drag is under way.
void HomeGarden::cancelDragWatching()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(HomeGarden::monitorDragStart));
    unregistMonitoringDrag();
    if (GardenImageSpine* spine = spineOf(_draggedObject.get())) {
        spine->stopDragAnimation();
    }
    _dragCandidate.reset();
    _draggedObject.reset();
    _dragTouchLayer = nullptr;
}
