/*
 * Runs the battle's continue dialog, where the player resurrects or surrenders, and doubles as a
 * give-up prompt for the pausing layer. Buttons and the back key mostly just start a timeline;
 * when "warning_finish" completes, the continue request is sent. A successful reply moves the
 * battle to the resurrection step and closes the layer, while failures raise an alert that can
 * send the request again. _keyHandleEnable ties these paths together: starting a timeline shuts
 * the back key out and completing one normally lets it in again. Members must be bound and the
 * animation manager set before the set-up runs.
 */
#include "Battle/Menu/BattleContinueLayer.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Menu/BattleContinueLayerLoader.h"
#include "Battle/Menu/BattlePausingLayer.h"
#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnectionBattleContinue.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleSupport.h"
#include "Resource/ResourcesManager.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "BattleContinueLayer";
constexpr const char* kAppName = "DuskHollow";

constexpr int kReplySuccess = 100000;
constexpr int kReplyStore = 999996;
constexpr int kReplyMaintenance = 999998;

// The label anchor of the buttons' titles: a little below the middle sits the bitmap font's
// baseline where the pictures expect it.
constexpr float kTitleAnchorY = 0.4f;

// Used when exactly one continue remains.
const engine::Color3B kLastContinueColor(255, 255, 0);

using Handler = void (BattleContinueLayer::*)(engine::Ref*, engine::Control::EventType);

// Pairs a selector name of the layout with its handler. The two give-up handlers are not in the
// table, because rewireButton attaches them in code.
struct Selector {
    const char* name;
    Handler handler;
};

const Selector kSelectors[] = {
    {"pressToHeal", &BattleContinueLayer::pressToHeal},
    {"pressToSurrender", &BattleContinueLayer::pressToSurrender},
    {"pressToHealFinish", &BattleContinueLayer::pressToHealFinish},
    {"pressToHealCancel", &BattleContinueLayer::pressToHealCancel},
    {"pressToWarningFinish", &BattleContinueLayer::pressToWarningFinish},
    {"pressToWarningCancel", &BattleContinueLayer::pressToWarningCancel},
};

struct ButtonTitle {
    const char* member;
    const char* key;
};

// Serves two purposes: it gives the titles and it is part of the list of names onAssignMember
// accepts. A button left out here is neither titled nor bound. Some texts are shared: the
// surrender and warning-finish buttons use one key, the heal and warning-cancel buttons another.
const ButtonTitle kButtonTitles[] = {
    {"ccbButtonHeal", "BattleContinueLayer_002"},          {"ccbButtonHealFinish", "BattleContinueLayer_003"},
    {"ccbButtonHealCancel", "BattleContinueLayer_004"},    {"ccbButtonSurrender", "BattleContinueLayer_001"},
    {"ccbButtonWarningFinish", "BattleContinueLayer_001"}, {"ccbButtonWarningCancel", "BattleContinueLayer_002"},
};

// Members that are bound but get no button title. A name must stand here or in kButtonTitles, or
// its lookup by getMemberNode finds nothing.
const char* const kOtherMembers[] = {
    "_ccbHaveAmountHeal", "_ccbHaveAmountWarning", "_ccbSilverCoinByHeal", "_ccbManaByHeal",
    "_ccbBoxByHeal",      "_ccbBoxSilverByHeal",   "_ccbBoxGoldByHeal",    "ccbLayerContinueCount",
};

// Font and title are set per control state, so setupButtonTitles goes through this list for each
// button.
constexpr engine::Control::State kButtonStates[] = {
    engine::Control::State::NORMAL,
    engine::Control::State::HIGH_LIGHTED,
    engine::Control::State::DISABLED,
    engine::Control::State::SELECTED,
};

std::string translated(const char* key)
{
    return StringTranslator::sharedInstance()->getString(key);
}

// Queued with no delay on the battle system; without a system the press is silent but otherwise
// works.
void queueSound(const char* path)
{
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->soundEffectPlayWithDelayAndFilepath(0.0f, path);
    }
}

void changeStep(BStepID step)
{
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(step);
    }
}

// The cast gives null both for a null node and for one that is not a label, so callers can pass
// getMemberNode's result unchecked.
void setLabelText(engine::Node* node, const std::string& text)
{
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    }
}

} // namespace

// ---- creation ---------------------------------------------------------------------------------

BattleContinueLayer* BattleContinueLayer::createFromCcbi()
{
    BattleContinueLayerLoader* loader = BattleContinueLayerLoader::create();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root =
        resources != nullptr && loader != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    // One check covers every failure: no resource manager, no loader, an unreadable file or a root
    // of another class all end as null here.
    auto* layer = dynamic_cast<BattleContinueLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no continue layer from ") + kLayoutFile);
        return nullptr;
    }
    // Must come before setupForLoadedCCB, which ends by playing "heal_intro"; without a manager
    // that call would log a warning and play nothing.
    layer->setCcbAnimationManager(engine::AnimationManager::getFromNode(layer));
    layer->setupForLoadedCCB();
    return layer;
}

// A continue request may still be running when the layer goes. Its callback is cancelled so that a
// late reply does not reach a destroyed object, and the manager is told to forget this delegate
// for the same reason.
BattleContinueLayer::~BattleContinueLayer()
{
    KWHttpConnection::cancelCallbacksFor(this);
    setCcbAnimationManager(nullptr);
}

bool BattleContinueLayer::init()
{
    return KWLayer::init();
}

void BattleContinueLayer::setCcbAnimationManager(engine::AnimationManager* manager)
{
    // The old manager's delegate is cleared only if it is still this layer, so a delegate set by
    // someone else in the meantime is kept. Passing null simply detaches.
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager = manager;
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

void BattleContinueLayer::onEnter()
{
    KWLayer::onEnter();
    // The result is remembered so that onExit undoes the observing only when it took place.
    _keysTaken = KeyEventHandleSupport::observeRunningScene(this);
}

void BattleContinueLayer::onExit()
{
    if (_keysTaken) {
        KeyEventHandleSupport::stopObserving(this, getParent());
        // Cleared so that a second exit without a new enter does not stop observing twice.
        _keysTaken = false;
    }
    KWLayer::onExit();
}

// ---- bindings ---------------------------------------------------------------------------------

bool BattleContinueLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Refusing a null node here keeps null out of _members.
    if (target != this || node == nullptr) {
        return false;
    }
    bool known = false;
    for (const ButtonTitle& button : kButtonTitles) {
        known = known || memberName == button.member;
    }
    for (const char* name : kOtherMembers) {
        known = known || memberName == name;
    }
    if (!known) {
        return false;
    }
    _members.keep(memberName, node);
    return true;
}

// The layout's menu items get an empty handler; the buttons of this layer are controls and are
// resolved below.
engine::MenuItemHandler BattleContinueLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler BattleContinueLayer::onResolveControlSelector(engine::Ref* target,
                                                                     const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    for (const Selector& selector : kSelectors) {
        if (selectorName == selector.name) {
            Handler handler = selector.handler;
            // Adapts the engine's int event to the handlers' enum. The closure holds a plain
            // pointer to this layer, so it must not be called after the layer is gone.
            return [this, handler](engine::Ref* sender, int event) {
                (this->*handler)(sender, static_cast<engine::Control::EventType>(event));
            };
        }
    }
    return {};
}

engine::Node* BattleContinueLayer::getMemberNode(const std::string& memberName) const
{
    return _members.find(memberName);
}

engine::ControlButton* BattleContinueLayer::getButton(const std::string& memberName) const
{
    return _members.findAs<engine::ControlButton>(memberName);
}

// ---- set-up -----------------------------------------------------------------------------------

void BattleContinueLayer::setupForLoadedCCB()
{
    // Titles, amounts and the continue count are filled in before the first timeline starts, so
    // the dialog does not open with the layout's own texts.
    setupButtonTitles();
    setupLabels();
    setupBattleContinueCount();
    runAnimationsForSequenceNamed("heal_intro");
}

void BattleContinueLayer::setupButtonTitles()
{
    const float contentScale = engine::Director::getInstance()->getContentScaleFactor();
    for (const ButtonTitle& title : kButtonTitles) {
        engine::ControlButton* button = getButton(title.member);
        if (button == nullptr) {
            continue;
        }
        const std::string text = translated(title.key);
        for (engine::Control::State state : kButtonStates) {
            button->setTitleBMFontForState(kButtonFont, state);
            button->setTitleForState(text, state);
        }
        // Only the vertical anchor changes; the horizontal one keeps the button's value.
        button->setLabelAnchorPoint(engine::Vec2(button->getLabelAnchorPoint().x, kTitleAnchorY));
        // The factor multiplies the label's present scale: with a content scale of 2, a label at
        // 0.5 ends at 1.0. Because the result builds on the current value, this belongs in a
        // set-up that runs once per layer.
        if (engine::Node* label = button->getTitleLabel()) {
            label->setScale(label->getScale() * contentScale);
        }
    }
}

void BattleContinueLayer::setupLabels()
{
    BattleStageData* stage = BattleStepContext::stageData();
    if (stage == nullptr) {
        engine::Log::warning(kTag, "no stage data: the continue layer shows no amounts");
        return;
    }
    // The number stands between two translated parts, so a language can put words before it, after
    // it or both. The same text goes to the heal and the warning panel.
    const std::string amount = translated("BattleContinueLayer_005") + std::to_string(stage->getAmount()) +
                               translated("BattleContinueLayer_006");
    setLabelText(getMemberNode("_ccbHaveAmountHeal"), amount);
    setLabelText(getMemberNode("_ccbHaveAmountWarning"), amount);
    setLabelText(getMemberNode("_ccbSilverCoinByHeal"), std::to_string(stage->getSilverCoinNum()));
    setLabelText(getMemberNode("_ccbManaByHeal"), std::to_string(stage->getManaNum()));
    // The argument selects the rarity: 1 fills the plain box label, 2 the silver one and 3 the
    // gold one.
    setLabelText(getMemberNode("_ccbBoxByHeal"), std::to_string(stage->getTresureBoxCountByRare(1)));
    setLabelText(getMemberNode("_ccbBoxSilverByHeal"), std::to_string(stage->getTresureBoxCountByRare(2)));
    setLabelText(getMemberNode("_ccbBoxGoldByHeal"), std::to_string(stage->getTresureBoxCountByRare(3)));
}

void BattleContinueLayer::setupBattleContinueCount()
{
    // The label has no member name of its own and is found by tag two levels below the count
    // layer. If any link of that chain is absent, or the last node is not a label, the count is
    // left as it is.
    engine::Node* countLayer = getMemberNode("ccbLayerContinueCount");
    engine::Node* base = countLayer != nullptr ? countLayer->getChildByTag(kTagCountBase) : nullptr;
    auto* label = dynamic_cast<engine::Label*>(base != nullptr ? base->getChildByTag(kTagCountLabel) : nullptr);
    if (label == nullptr) {
        return;
    }
    BattleStageData* stage = BattleStepContext::stageData();
    // The count is shown only when the stage sets a limit and something is left. With a limit, 3
    // remaining shows the text, 1 shows it in yellow, and 0 hides the whole count layer. Without
    // stage data the -1 is just a placeholder, since the null check already hides it.
    const int remaining = stage != nullptr ? stage->getRemainingContinueCount() : -1;
    if (stage == nullptr || !stage->isSetContinueLimit() || remaining <= 0) {
        countLayer->setVisible(false);
        countLayer->setScale(0.0f);
        return;
    }
    label->setString(StringTranslator::withNumbers(translated("BattleContinueLayer_009"), {remaining}));
    if (remaining == 1) {
        label->setColor(kLastContinueColor);
    }
}

void BattleContinueLayer::runAnimationsForSequenceNamed(const char* name)
{
    if (_animationManager == nullptr || name == nullptr) {
        engine::Log::warning(kTag, std::string("no timelines: '") + (name ? name : "") + "' cannot play");
        return;
    }
    // Cleared before the run, so a completion reported while the call is still going on is not
    // overwritten. It also keeps the back key from starting a second timeline over this one.
    _keyHandleEnable = false;
    _animationManager->runAnimationsForSequenceNamed(name);
}

void BattleContinueLayer::completedAnimationSequenceNamed(const char* name)
{
    // The request waits for the end of this timeline rather than for the button press. The early
    // return leaves the back key disabled while the request is out; it comes back when a later
    // timeline completes, such as the "heal_intro" that onBackContinue plays.
    if (name != nullptr && std::string(name) == "warning_finish") {
        httpContinue();
        return;
    }
    _keyHandleEnable = true;
}

// ---- give-up mode -----------------------------------------------------------------------------

void BattleContinueLayer::setupForGiveup(BattlePausingLayer* delegate)
{
    // Turns a layer that is already set up into the give-up prompt: the heal button now goes back
    // and the surrender button gives up, both through the delegate.
    _buttonActionDelegate = delegate;
    runAnimationsForSequenceNamed("giveup");
    // Must follow the run, which has just cleared the flag. In this mode keyClick looks for a
    // "giveup" timeline that is still running, so the key has to work before it completes.
    _keyHandleEnable = true;
    rewireButton("ccbButtonHeal", &BattleContinueLayer::pressToGiveupCancel);
    rewireButton("ccbButtonSurrender", &BattleContinueLayer::pressToGiveup);
}

void BattleContinueLayer::rewireButton(const char* memberName, Handler handler)
{
    engine::ControlButton* button = getButton(memberName);
    if (button == nullptr) {
        return;
    }
    // The null target and action stand for whatever the layout attached. Without this removal a
    // press on the heal button would run pressToHeal as well as the new handler.
    button->removeTargetWithActionForControlEvents(nullptr, nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    button->addTargetWithActionForControlEvents(
        this,
        [this, handler](engine::Ref* sender, engine::Control::EventType event) { (this->*handler)(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
}

// ---- buttons and keys -------------------------------------------------------------------------

void BattleContinueLayer::pressToHeal(engine::Ref*, engine::Control::EventType)
{
    queueSound(kDecideSound);
    // Starts the move to the next panel and nothing else; no request is sent until the warning
    // panel is confirmed too.
    runAnimationsForSequenceNamed("intro_to_heal");
}

void BattleContinueLayer::pressToHealFinish(engine::Ref*, engine::Control::EventType)
{
    queueSound(kDecideSound);
    runAnimationsForSequenceNamed("heal_finish");
}

void BattleContinueLayer::pressToHealCancel(engine::Ref*, engine::Control::EventType)
{
    queueSound(kCancelSound);
    runAnimationsForSequenceNamed("heal_cancel");
}

void BattleContinueLayer::pressToWarningFinish(engine::Ref*, engine::Control::EventType)
{
    queueSound(kDecideSound);
    // The name matters beyond the animation: completedAnimationSequenceNamed compares against it
    // to send the request.
    runAnimationsForSequenceNamed("warning_finish");
}

void BattleContinueLayer::pressToWarningCancel(engine::Ref*, engine::Control::EventType)
{
    queueSound(kCancelSound);
    runAnimationsForSequenceNamed("warning_cancel");
}

// The flag is set before the step changes, so the game-over step already finds it. Closing comes
// last because it can remove this layer.
void BattleContinueLayer::pressToSurrender(engine::Ref*, engine::Control::EventType)
{
    queueSound(kDecideSound);
    if (BattleDataManager* data = BattleStepContext::dataManager()) {
        data->setGiveUpFlag(true);
    }
    changeStep(BStepID::GAME_OVER);
    closeWithModalLayer();
}

void BattleContinueLayer::pressToGiveup(engine::Ref*, engine::Control::EventType)
{
    queueSound(kDecideSound);
    // Unlike pressToSurrender, this neither sets the give-up flag nor changes the step or closes
    // the layer; all of that is left to the delegate. Without a delegate only the sound plays.
    if (_buttonActionDelegate != nullptr) {
        _buttonActionDelegate->giveup();
    }
}

void BattleContinueLayer::pressToGiveupCancel(engine::Ref*, engine::Control::EventType)
{
    queueSound(kCancelSound);
    if (_buttonActionDelegate != nullptr) {
        _buttonActionDelegate->back();
    }
}

void BattleContinueLayer::keyClick(int key)
{
    // Other keys are ignored, and so is the back key while a timeline has it disabled.
    if (key != KEY_BACK || !_keyHandleEnable || _animationManager == nullptr) {
        return;
    }
    // The last completed timeline tells which panel is showing, so no separate state is kept.
    // Renaming a timeline in the layout therefore breaks the matching branch here as well as the
    // buttons.
    const std::string last = _animationManager->getLastCompletedSequenceName();
    if (last == "intro") {
        queueSound(kDecideSound);
        runAnimationsForSequenceNamed("intro_to_heal");
        return;
    }
    if (last == "heal_intro") {
        queueSound(kDecideSound);
        runAnimationsForSequenceNamed("heal_cancel");
        return;
    }
    if (last == "warning_intro") {
        queueSound(kCancelSound);
        runAnimationsForSequenceNamed("warning_cancel");
        return;
    }
    // The give-up prompt is recognised by its running timeline, after the completed names have
    // been ruled out. The null sender is fine because the handler uses neither argument.
    if (_animationManager->getRunningSequenceName() == "giveup") {
        pressToGiveupCancel(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
}

// Callers make this their last action, as the layer may be destroyed by the time it returns. The
// scene is reached through the battle layer; with no scene or no modal on display, the layer takes
// itself off its parent.
void BattleContinueLayer::closeWithModalLayer()
{
    BattleLayer* battleLayer = BattleStepContext::battleLayer();
    KWScene* scene = battleLayer != nullptr ? battleLayer->managedScene() : nullptr;
    if (scene != nullptr && scene->getDisplayedModalLayer() != nullptr) {
        // The modal holds this layer: dismissing it removes the layer too.
        scene->dismissModalLayer();
        return;
    }
    removeFromParent();
}

// ---- the continue request ---------------------------------------------------------------------

void BattleContinueLayer::httpContinue()
{
    BattleStageData* stage = BattleStepContext::stageData();
    KWHttpConnectionBattleContinue* request =
        KWHttpConnectionBattleContinue::createWithCallback(this, &BattleContinueLayer::onHttpRequestContinue);
    if (request == nullptr || stage == nullptr) {
        engine::Log::warning(kTag, "the continue request could not be made");
        // Feeding a null response to the reply handler treats this like a failed connection, so
        // the player gets the retry alert instead of a dialog that no longer reacts.
        onHttpRequestContinue(nullptr, nullptr);
        return;
    }
    // The longest int, "-2147483648", takes 12 bytes with its terminator, so the id is never cut.
    char battleId[16];
    std::snprintf(battleId, sizeof battleId, "%d", stage->getBattleID());
    request->addPostParam("key", stage->getEncryptionKey());
    request->addPostParam("bid", battleId);
    request->httpConnectStart();
    Loading::show();
    quorel::plugin::PlatformSupport::surfaceVisible();
}

void BattleContinueLayer::onHttpRequestContinue(engine::HttpClient*, const engine::HttpResponse* response)
{
    // Comes before the checks because every outcome below ends the wait, including the call from
    // httpContinue that never showed the indicator.
    Loading::dismiss();
    if (response == nullptr || !response->isSucceed()) {
        showAlert(translated("ConnectionError_Retry"), ENGINE_CALLFUNCN_SELECTOR(BattleContinueLayer::continueRetry),
                  nullptr, true);
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    // The connection worked but the reply has no error code. This alert is the one with two
    // callbacks: OK sends the request again, closing it returns to the heal panel.
    if (!HVWebLayerSupport::hasErrorCode(reply)) {
        showAlert(translated("ConnectionError_Retry_Confirm"),
                  ENGINE_CALLFUNCN_SELECTOR(BattleContinueLayer::continueRetry),
                  ENGINE_CALLFUNCN_SELECTOR(BattleContinueLayer::onBackContinue), true);
        return;
    }
    switch (ReplyErrorCode::of(reply, -1)) {
    case kReplySuccess:
        // The battle data is updated before the step changes, so the resurrection step works on
        // the new state. Closing the layer comes last, as in pressToSurrender.
        if (BattleDataManager* data = BattleStepContext::dataManager()) {
            data->updateContinueSuccess();
        }
        changeStep(BStepID::RESURRECTION);
        closeWithModalLayer();
        return;
    case kReplyStore:
        // The application name appears twice, once ahead of each translated sentence part.
        showAlert(std::string(kAppName) + translated("Alert_LatestVersion") + kAppName +
                      translated("Alert_MoveToStore"),
                  ENGINE_CALLFUNCN_SELECTOR(BattleContinueLayer::openStore), nullptr, false);
        return;
    // The scene takes over with the reply, so sound is stopped first and this layer does not close
    // itself.
    case kReplyMaintenance: {
        KWAudioEngine* audio = KWAudioEngine::sharedInstance();
        audio->stopBgm();
        audio->stopEffect();
        if (auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene())) {
            scene->toMaintenance(reply);
        } else {
            engine::Log::warning(kTag, "no scene to hand the maintenance reply to");
        }
        return;
    }
    // Any other code is handled like a failed connection: a retry without a way back.
    default:
        showAlert(translated("ConnectionError_Retry"), ENGINE_CALLFUNCN_SELECTOR(BattleContinueLayer::continueRetry),
                  nullptr, true);
        return;
    }
}

void BattleContinueLayer::showAlert(const std::string& message, engine::SEL_CALLFUNCN okCallback,
                                    engine::SEL_CALLFUNCN closeCallback, bool atScreenOrigin)
{
    KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), this, okCallback, closeCallback);
    if (alert == nullptr) {
        engine::Log::warning(kTag, "an alert could not be shown");
        return;
    }
    // The alert is a child of this layer and would move with it. Negating the layer's position
    // cancels that: a layer at (40, 100) puts the alert at (-40, -100), which is (0, 0) in the
    // parent's space if the layer is unscaled.
    if (atScreenOrigin) {
        alert->setPosition(-getPosition());
    }
    addChild(alert);
}

void BattleContinueLayer::continueRetry(engine::Node*)
{
    // Builds a whole new request, reading the battle id and key from the stage data again.
    httpContinue();
}

void BattleContinueLayer::onBackContinue(engine::Node*)
{
    // Besides showing the panel again, completing this timeline re-enables the back key that
    // "warning_finish" left disabled.
    runAnimationsForSequenceNamed("heal_intro");
}

void BattleContinueLayer::openStore(engine::Node*)
{
    // The running scene is preferred; if it is not a KWScene, the platform opens the store page
    // directly by package id.
    if (auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->toStore(nullptr);
        return;
    }
    quorel::plugin::PlatformSupport::openStore(KWScene::getStorePackageId());
}
