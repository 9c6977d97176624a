/*
 * Holds the battle screen together: it builds the stage, AT, party status and stage info layers
 * into containers bound from the layout, drives the system and the action items each frame, and
 * shows modals, talks and full-screen directions on request. The containers must be bound before
 * createLayers copies their size and scale to the sub-layers. Action items go through one operator
 * made in setupForInit; until it exists, starting an action does nothing. The known choices of the
 * pause menu close it first and may then change the battle step.
 */
#include "Battle/BaseLayer/BattleLayer.h"

#include "Battle/Action/ActionItem.h"
#include "Battle/Action/BattleAfterEffectLayer.h"
#include "Battle/BaseLayer/BattleDialogs.h"
#include "Battle/BaseLayer/BattleLayerLoader.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/Menu/BattleContinueLayer.h"
#include "Battle/Menu/BattlePausingLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "Battle/Stage/BattleClearLayerForCCB.h"
#include "Battle/Stage/BattleGameOverLayerForCCB.h"
#include "Battle/Stage/BattleHideCommandLayer.h"
#include "Battle/Stage/BattleStageWinLayer.h"
#include "Battle/Stage/BattleTalkLayer.h"
#include "Battle/Stage/DragControllerLayer.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kTag = "BattleLayer";
constexpr const char* kBackgroundFolder = "images/ending";
constexpr const char* kBackgroundFile = "bg.jpg";

// The callers in this layer test the result for null and skip their work when there is no system.
Battle::System* battleSystem()
{
    return Battle::System::sharedSystem();
}

void reserveStep(BStepID step)
{
    if (Battle::System* system = battleSystem()) {
        system->changeStep(step);
    }
}

BattleDataManager* dataManager()
{
    Battle::System* system = battleSystem();
    return system ? system->getDataManager() : nullptr;
}

} // namespace

BattleLayer* BattleLayer::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    BattleLayerLoader* loader = BattleLayerLoader::create();
    engine::Node* root = resources != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    // The cast catches a failed load as well as a root node of another class; both end in a
    // warning and null.
    auto* layer = dynamic_cast<BattleLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("createFromCcbi: no battle layer from ") + kLayoutFile);
    }
    return layer;
}

BattleLayer::~BattleLayer()
{
    // The operator's reference is dropped first, while the sub-layers its items may be working on
    // are still held.
    _actionItemOperator.reset();
    removeLayers();
}

// ---- layout bindings ----------------------------------------------------------------------------

void BattleLayer::setContainer(engine::RefPtr<engine::Layer>& slot, engine::Node* node, const std::string& name)
{
    // A node of the wrong kind leaves the slot as it was; addToContainer copes with an empty slot
    // later.
    auto* layer = dynamic_cast<engine::Layer*>(node);
    if (layer == nullptr) {
        engine::Log::warning(kTag, "member \"" + name + "\" is not a layer; it is left unbound");
        return;
    }
    slot = layer;
}

bool BattleLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Members meant for another target are refused, so that their own owner can take them.
    if (target != this) {
        return false;
    }
    // The names must match the layout's member names exactly. A new container needs an entry here
    // and a reset in removeLayers.
    const std::pair<const char*, engine::RefPtr<engine::Layer>*> containers[] = {
        {"_ccbStageLayer", &_ccbStageLayer},
        {"_ccbATLayer", &_ccbATLayer},
        {"_ccbPartyStatusLayer", &_ccbPartyStatusLayer},
        {"_ccbBattleInfoLayer", &_ccbBattleInfoLayer},
        {"_ccbStageInfoLayer", &_ccbStageInfoLayer},
    };
    for (const auto& [name, slot] : containers) {
        if (memberName == name) {
            setContainer(*slot, node, memberName);
            // A known name counts as handled even when setContainer turned its node down, so the
            // result says nothing about the slot being filled.
            return true;
        }
    }
    return false;
}

// ---- set-up ---------------------------------------------------------------------------------------

void BattleLayer::setupForInit()
{
    // A second call keeps the existing operator together with the items it is running.
    if (!_actionItemOperator) {
        _actionItemOperator = ActionItemOperator::create();
    }
    Battle::System* system = battleSystem();
    if (BattleLayerManager* manager = system ? system->getLayerManager() : nullptr) {
        manager->setBattleLayer(this);
    }
}

void BattleLayer::addToContainer(engine::Node* container, engine::Node* layer)
{
    if (layer == nullptr) {
        return;
    }
    // A layer made without its layout has no containers: the sub-layers then lie on it directly.
    if (container != nullptr) {
        container->addChild(layer);
    } else {
        addChild(layer);
    }
}

// Builds the sub-layers in an order that matters: the drag controller needs the party status layer
// for its size and its command buttons, so it comes after it. A layer that cannot be created is
// left out and the others are still built.
void BattleLayer::createLayers()
{
    _stageLayer = BattleStageLayer::create();
    if (_stageLayer) {
        // The stage's own sub-layers are made before the container's size is copied over, and its
        // battle start set-up waits until the stage hangs in the tree.
        _stageLayer->initSubLayers();
        copyLayerProperty(_stageLayer.get(), _ccbStageLayer.get());
        addToContainer(_ccbStageLayer.get(), _stageLayer.get());
        _stageLayer->setupForBattleStart();
    }

    _atLayer = BattleATLayer::create();
    if (_atLayer) {
        copyLayerProperty(_atLayer.get(), _ccbATLayer.get());
        addToContainer(_ccbATLayer.get(), _atLayer.get());
    }

    _partyStatusLayer = BattlePartyStatusLayer::create();
    if (_partyStatusLayer) {
        copyLayerProperty(_partyStatusLayer.get(), _ccbPartyStatusLayer.get());
        if (_ccbPartyStatusLayer) {
            // The layout's own children are cleared before the background goes in; clearing later
            // would take the new picture away again.
            _ccbPartyStatusLayer->removeAllChildren();
        }
        // Added ahead of the status layer so that the picture lies behind it.
        addBackground(_ccbPartyStatusLayer.get(), _partyStatusLayer.get());
        addToContainer(_ccbPartyStatusLayer.get(), _partyStatusLayer.get());
    }

    _stageInfoLayer = Battle::StageInfoLayer::create();
    if (_stageInfoLayer) {
        copyLayerProperty(_stageInfoLayer.get(), _ccbStageInfoLayer.get());
        _stageInfoLayer->setup();
        if (_ccbStageInfoLayer) {
            _ccbStageInfoLayer->removeAllChildren();
        }
        addToContainer(_ccbStageInfoLayer.get(), _stageInfoLayer.get());
    }

    createDragControllerLayer();

    BattleDataManager* data = dataManager();
    // The cover over the commands is made only if the battle is automatic at this moment; update
    // then just shows or hides it.
    if (data != nullptr && data->isAutoBattle()) {
        _hideCommandLayer = BattleHideCommandLayer::createFromCcbi();
        if (_hideCommandLayer) {
            _hideCommandLayer->setPosition(engine::Vec2::ZERO);
            addChild(_hideCommandLayer.get());
        }
    }
}

// Lays the drag area over the party status layer and registers the command buttons that exist at
// this moment. To build a new one, call releaseDragControllerLayer first, or the earlier layer
// stays a child of this one.
void BattleLayer::createDragControllerLayer()
{
    _dragControllerLayer = DragControllerLayer::create();
    if (!_dragControllerLayer) {
        return;
    }
    const engine::Size party = _partyStatusLayer ? _partyStatusLayer->getContentSize() : engine::Size::ZERO;
    // The width gives up the same inset that shifts the x position below, so change the two
    // together.
    _dragControllerLayer->setContentSize(engine::Size(party.width - kDragControllerInset, party.height));
    _dragControllerLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _dragControllerLayer->setPosition(engine::Vec2(kDragControllerInset, 0.0f));
    _dragControllerLayer->setVisible(true);
    addChild(_dragControllerLayer.get());
    if (!_partyStatusLayer) {
        return;
    }
    for (BattleUnitStatusLayer* panel : _partyStatusLayer->getUnitStatusLayers()) {
        CommandSelector* commands = panel ? panel->getCommandsLayer() : nullptr;
        // Empty panels and panels without commands have nothing to drag.
        if (commands == nullptr) {
            continue;
        }
        for (CommandButton* button : commands->getCommandButtons()) {
            _dragControllerLayer->addDragItem(button);
        }
    }
}

void BattleLayer::releaseDragControllerLayer()
{
    // Calling this without a controller is harmless, so it can be repeated.
    if (_dragControllerLayer) {
        _dragControllerLayer->removeFromParent();
    }
    _dragControllerLayer.reset();
}

// Gives a sub-layer the size, anchor, scale and visibility that the layout set on its container.
// Without a container the sub-layer keeps its own values.
void BattleLayer::copyLayerProperty(engine::Node* dst, engine::Node* src)
{
    if (dst == nullptr || src == nullptr) {
        return;
    }
    dst->setContentSize(src->getContentSize());
    dst->setAnchorPoint(src->getAnchorPoint());
    dst->setScale(src->getScaleX(), src->getScaleY());
    dst->setVisible(src->isVisible());
    // The container already carries the layout's position. Copying it as well would shift the
    // sub-layer twice.
    dst->setPosition(engine::Vec2::ZERO);
}

void BattleLayer::addBackground(engine::Node* container, engine::Node* partyStatus)
{
    if (container == nullptr || partyStatus == nullptr) {
        return;
    }
    engine::String* file = ResourcesManager::makeFileUrl(kBackgroundFolder, kBackgroundFile);
    engine::Sprite* picture = engine::Sprite::create(file->getCString());
    // A picture that cannot be loaded costs only the background; the status layer is still added
    // by the caller.
    if (picture == nullptr) {
        return;
    }
    const engine::Size size = partyStatus->getContentSize();
    // The picture hangs from the top edge: for a status layer of 640 by 300 its top centre sits at
    // (320, 300), and a picture of another height differs only at the bottom.
    picture->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    picture->setPosition(engine::Vec2(size.width / 2.0f, size.height));
    container->addChild(picture);
}

void BattleLayer::setupForBattleStart()
{
    // The layers come first, because the icons are set up on the AT layer made here.
    createLayers();
    if (_atLayer) {
        _atLayer->setupIcons();
    }
    if (AudioManager* audio = AudioManager::sharedManager()) {
        audio->setupVolumesInBattle();
    }
    BattleDataManager* data = dataManager();
    BattleData* wave = data ? data->getRunningBattleData() : nullptr;
    // No running wave and a wave whose BGM is 0 are treated alike: both get the default number. A
    // BGM of 7 is passed on as 7.
    const int bgm = wave ? wave->getBgmID() : 0;
    if (Battle::System* system = battleSystem()) {
        system->soundBgmPlayWithDelayAndMappingNo(0.0f, bgm != 0 ? bgm : kDefaultBgmNumber);
    }
}

// Takes the children off the tree, then drops the references held here. The containers go too, so
// a later createLayers without a new binding would put the sub-layers directly on this layer.
void BattleLayer::removeLayers()
{
    removeAllChildren();
    // The talk layer has just left with the other children, so clearing the pointer is enough.
    _talkLayer = nullptr;
    _dataSettingLayer.reset();
    _stageLayer.reset();
    _atLayer.reset();
    _partyStatusLayer.reset();
    _stageInfoLayer.reset();
    _ccbStageLayer.reset();
    _ccbATLayer.reset();
    _ccbPartyStatusLayer.reset();
    _ccbBattleInfoLayer.reset();
    _ccbStageInfoLayer.reset();
    _dragControllerLayer.reset();
    _hideCommandLayer.reset();
}

void BattleLayer::startActionByOperator(engine::Array* properties)
{
    // Without an operator no item is created at all, and the properties are dropped.
    ActionItem* item = _actionItemOperator ? ActionItem::create(properties) : nullptr;
    if (item == nullptr) {
        return;
    }
    // Started before it is added, so an item from here is already running when the operator first
    // updates it.
    item->start();
    _actionItemOperator->add(item);
}

// ---- per frame ------------------------------------------------------------------------------------

void BattleLayer::update(float dt)
{
    KWLayer::update(dt);
    // Outside a running scene neither the battle nor its action items move on.
    if (!isRunning()) {
        return;
    }
    Battle::System* system = battleSystem();
    // The system goes first, so an action item it starts in this step reaches the operator's
    // update in the same frame.
    if (system) {
        system->updateSystem(dt);
    }
    if (ActionItemOperator* items = getActionItemOperator()) {
        items->update(dt);
    }
    if (_hideCommandLayer && system) {
        // Checked every frame, so the cover follows the player switching auto battle on and off
        // without any notification.
        _hideCommandLayer->setVisible(system->getAutoBattleMode() == Battle::System::AUTO_BATTLE_MODE_ON);
    }
}

// ---- action items ---------------------------------------------------------------------------------

void BattleLayer::resetAllActionByOperator()
{
    if (_actionItemOperator) {
        _actionItemOperator->clearAll();
    }
}

bool BattleLayer::isFinishedAllActionOperation() const
{
    // No operator means no actions, which counts as finished; otherwise a step waiting for the end
    // would never go on.
    return !_actionItemOperator || _actionItemOperator->isFinished();
}

// ---- modal layers ---------------------------------------------------------------------------------

ModalLayer* BattleLayer::displayInModal(engine::Node* contents, unsigned char opacity)
{
    ModalLayer* modal = ModalLayer::create();
    if (modal == nullptr) {
        return nullptr;
    }
    // Opacity runs from 0 to 255: 0 leaves the battle fully visible, 200 covers it with about 78
    // percent black.
    modal->setBGColor(engine::Color3B::BLACK, opacity);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(contents);
    // Without a managing scene the modal is still returned but not displayed, so a non-null result
    // does not prove that it shows.
    if (KWScene* scene = managedScene()) {
        scene->displayModalLayer(modal);
    }
    return modal;
}

void BattleLayer::dismissModal()
{
    // The scene is not told which modal to close, so this must be called only while the intended
    // one is on display.
    if (KWScene* scene = managedScene()) {
        scene->dismissModalLayer();
    }
}

void BattleLayer::displayDataSettingLayer()
{
    engine::RefPtr<BattleDataSettingLayer> loading = BattleDataSettingLayer::create();
    if (!loading) {
        return;
    }
    // Put on display first, then filled from its JSON and updated once with no time passing, so
    // that its contents are in place before the start action plays.
    displayInModal(loading.get(), 0);
    loading->setupWithJSON();
    loading->update(0.0f);
    loading->playStartAction();
    // Kept so that the loading layer stays reachable until dismissDataSettingLayer lets it go.
    _dataSettingLayer = loading;
}

void BattleLayer::dismissDataSettingLayer()
{
    dismissModal();
    _dataSettingLayer.reset();
}

void BattleLayer::displayContinueLayer()
{
    BattleContinueLayer* dialog = BattleContinueLayer::createFromCcbi();
    if (dialog == nullptr) {
        return;
    }
    dialog->setTag(kTagContinue);
    displayInModal(dialog, 200);
}

void BattleLayer::displayPauseLayer()
{
    BattlePausingLayer* menu = BattlePausingLayer::create();
    // One test below covers both failures, since no modal is made without a menu.
    ModalLayer* modal = menu ? ModalLayer::create() : nullptr;
    if (modal == nullptr) {
        return;
    }
    menu->setTag(kTagPause);
    // The menu is laid out in the modal's size before it is added, which is why this does not go
    // through displayInModal.
    menu->setupWithRect(engine::Rect(engine::Vec2::ZERO, modal->getContentSize()));
    // The callback holds a plain pointer to this layer, so the layer has to outlive the menu.
    menu->setSelectedAction([this](int actionId) { actionOfPausingLayer(actionId); });
    modal->setBGColor(engine::Color3B::BLACK, 200);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(menu);
    if (KWScene* scene = managedScene()) {
        scene->displayModalLayer(modal);
    }
    if (_dragControllerLayer) {
        // Hidden so that commands cannot be dragged while the menu is open; dismissPauseLayer
        // shows the controller again.
        _dragControllerLayer->setVisible(false);
    }
    quorel::plugin::PlatformSupport::keepScreenAndSave(false);
}

// Reverses displayPauseLayer step by step and sets the system playing last, when the menu is gone
// and the commands are back.
void BattleLayer::dismissPauseLayer()
{
    dismissModal();
    quorel::plugin::PlatformSupport::keepScreenAndSave(true);
    if (_dragControllerLayer) {
        _dragControllerLayer->setVisible(true);
    }
    if (Battle::System* system = battleSystem()) {
        system->play();
    }
}

// Each known choice closes the menu before anything else, so the system is already playing again
// when a step change is requested. An unknown action leaves the menu open.
void BattleLayer::actionOfPausingLayer(int actionId)
{
    switch (actionId) {
    case BattlePausingLayer::PAUSING_ACTION_RESUME:
        dismissPauseLayer();
        break;
    case BattlePausingLayer::PAUSING_ACTION_BACK_TO_TOP:
        dismissPauseLayer();
        reserveStep(BStepID::BACK_TO_TOP);
        break;
    case BattlePausingLayer::PAUSING_ACTION_GIVE_UP:
        dismissPauseLayer();
        // Giving up takes the same step as a lost battle.
        reserveStep(BStepID::GAME_OVER);
        break;
    default:
        break;
    }
}

void BattleLayer::displayBattleAfterEffectLayer()
{
    BattleAfterEffectLayer* effect = BattleAfterEffectLayer::create();
    if (effect == nullptr) {
        return;
    }
    ModalLayer* modal = displayInModal(effect, 0);
    // The size is known only once the modal exists, so it is set after the effect has been added.
    if (modal != nullptr) {
        effect->setContentSize(modal->getContentSize());
    }
    effect->setPosition(engine::Vec2::ZERO);
}

// ---- talk -----------------------------------------------------------------------------------------

void BattleLayer::setupTalkLayer()
{
    BattleDataManager* data = dataManager();
    // Without battle data the talk of stage index 0 is asked for.
    _talkLayer = BattleTalkLayer::createStartTalkWithStageIndex(data ? data->getRunningBattleDataIndex() : 0);
    // A stage may yield no talk layer; then nothing is added, and the other talk methods accept
    // that.
    if (_talkLayer) {
        addChild(_talkLayer);
    }
}

void BattleLayer::removeTalkLayer()
{
    if (_talkLayer) {
        _talkLayer->removeFromParent();
    }
    _talkLayer = nullptr;
}

void BattleLayer::setupEndTalkLayer(int stageIndex)
{
    // Start and end talk share one pointer, so the earlier layer must leave the tree before the
    // pointer is overwritten.
    removeTalkLayer();
    _talkLayer = BattleTalkLayer::createEndTalkWithStageIndex(stageIndex);
    if (_talkLayer) {
        addChild(_talkLayer);
    }
}

void BattleLayer::updateEndTalkLayer(float dt)
{
    // The end talk gets its time from the caller of this method; this layer's own update does not
    // pass it on.
    if (_talkLayer) {
        _talkLayer->update(dt);
    }
}

bool BattleLayer::isEndTalked() const
{
    // No talk layer reads as not ended, so ask before removing it.
    return _talkLayer != nullptr && _talkLayer->getEndTalkFlg();
}

void BattleLayer::removeEndTalkLayer()
{
    removeTalkLayer();
}

// ---- full-screen directions -----------------------------------------------------------------------

void BattleLayer::setupStageWinLayer()
{
    // Removing an earlier one keeps the tag unique, which the lookups by tag below depend on.
    removeStageWinLayer();
    if (BattleStageWinLayer* direction = BattleStageWinLayer::createFromCcbi()) {
        direction->setPosition(engine::Vec2::ZERO);
        addChild(direction, 0, kTagStageWin);
    }
}

void BattleLayer::removeStageWinLayer()
{
    auto* direction = dynamic_cast<BattleStageWinLayer*>(getChildByTag(kTagStageWin));
    if (direction == nullptr) {
        return;
    }
    // The delegate is cleared before the removal, so that a timeline ending late cannot report to
    // a layer that has gone.
    if (engine::AnimationManager* timelines = direction->getCcbAnimationManager()) {
        timelines->setDelegate(nullptr);
    }
    direction->removeFromParent();
}

bool BattleLayer::isEndStageWinDirection() const
{
    // The direction is looked up by its tag each time; if it is missing, the answer is false, as
    // for one still playing.
    auto* direction = dynamic_cast<BattleStageWinLayer*>(getChildByTag(kTagStageWin));
    return direction != nullptr && direction->getCompletedFlag();
}

void BattleLayer::setupClearLayer()
{
    // Repeated calls replace the direction instead of stacking a second one under the same tag.
    removeClearLayer();
    if (BattleClearLayerForCCB* direction = BattleClearLayerForCCB::createFromCcbi()) {
        direction->setPosition(engine::Vec2::ZERO);
        addChild(direction, 0, kTagClear);
    }
}

void BattleLayer::removeClearLayer()
{
    removeChildByTag(kTagClear, true);
}

void BattleLayer::setupGameOverLayer()
{
    // As with the clear direction, an earlier one goes first, even if the new one then cannot be
    // created.
    removeGameOverLayer();
    if (BattleGameOverLayerForCCB* direction = BattleGameOverLayerForCCB::createFromCcbi()) {
        addChild(direction, 0, kTagGameOver);
    }
}

void BattleLayer::removeGameOverLayer()
{
    removeChildByTag(kTagGameOver, true);
}

void BattleLayer::displayFailedLoadDialog()
{
    KWScene* scene = managedScene();
    // The dialog is a child of this layer, not a modal, so a modal on display, such as the loading
    // layer, is closed first to leave the dialog reachable.
    if (scene != nullptr && scene->getDisplayedModalLayer() != nullptr) {
        scene->dismissModalLayer();
    }
    // Further failures keep the dialog already shown.
    if (getChildByTag(kTagFailedLoad) != nullptr) {
        return;
    }
    if (BattleDialogs::FailedLoad* dialog = BattleDialogs::FailedLoad::create()) {
        addChild(dialog, 0, kTagFailedLoad);
    }
}

// ---- HP display, entering and keys ----------------------------------------------------------------

void BattleLayer::setupHpDisplayOfCharacters()
{
    Battle::System* system = battleSystem();
    BattleLayerManager* manager = system ? system->getLayerManager() : nullptr;
    // The manager comes from the system, so without either of them the HP displays stay as they
    // are.
    if (manager == nullptr) {
        return;
    }
    manager->updateHPDisplayOfUnits();
    manager->updateHPDisplayOfEnemies();
}

void BattleLayer::onEnter()
{
    KWLayer::onEnter();
    // The loading display stays up until the battle layer has entered its scene.
    Loading::dismiss();
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene ? scene->getHandleLayer() : nullptr) {
        // Matched by the removal in onExit; both skip it when there is no scene or no key layer.
        keys->addObserver(this);
    }
}

void BattleLayer::onExit()
{
    KWLayer::onExit();
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene ? scene->getHandleLayer() : nullptr) {
        keys->removeObserver(this);
    }
}

void BattleLayer::keyClick(int key)
{
    if (key == KEY_BACK) {
        actionOfBackKeyEvent();
    }
}

// Pauses the battle on the back key, but only when the stage has a progress controller, no modal
// is showing, the battle is no tutorial and the current step allows a pause. In all other cases
// the key does nothing.
void BattleLayer::actionOfBackKeyEvent()
{
    BattleProgressController* progress = _stageLayer ? _stageLayer->getProgressController() : nullptr;
    if (progress == nullptr) {
        return;
    }
    KWScene* scene = managedScene();
    // A modal may be the pause menu itself, so a second press must not pause again.
    if (scene != nullptr && scene->getDisplayedModalLayer() != nullptr) {
        return;
    }
    Battle::System* system = battleSystem();
    if (system == nullptr || system->isTutorial() || !system->canPauseCurrentStep()) {
        return;
    }
    // The request goes to the progress controller; the pause menu is not opened from here.
    progress->pauseProgress();
}
