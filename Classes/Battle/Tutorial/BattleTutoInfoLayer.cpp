/*
 * Runs the tutorial battle as a script of numbered steps, driven by the ends of layout timelines.
 * An intro leads into a loop that repeats until playAnimationEnd() is called; when the end
 * timeline finishes, completedAnimationSequenceNamed() raises BattleTutoScene::_step, starts the
 * new intro and then resumes the battle, changes the wave, arranges an attack or finishes,
 * depending on the new number. The step number is static and is read by other tutorial classes
 * too, so it must be raised before anything that depends on it. Skipping and the final step both
 * end in tutorialBattleEnd().
 */
#include "Battle/Tutorial/BattleTutoInfoLayer.h"

#include "Battle/Action/ActionTask.h"
#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/EffectTask.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoDataManager.h"
#include "Battle/Tutorial/BattleTutoInfoLayerLoader.h"
#include "Battle/Tutorial/BattleTutoLayer.h"
#include "Battle/Tutorial/BattleTutoLayerManager.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Battle/Tutorial/BattleTutoStepContext.h"
#include "Connection/PostData.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <initializer_list>
#include <string>

namespace {

constexpr const char* kTag = "BattleTutoInfoLayer";
constexpr const char* kSourcePath = "Classes/Battle/Tutorial/BattleTutoInfoLayer";

// These suffixes do two jobs: they are appended to build a timeline's name, and they are searched
// for in a running or finished name to tell which part of a step it is. They must therefore match
// the layout's names exactly.
constexpr const char* kIntro = "_intro";
constexpr const char* kLoop = "_loop";
constexpr const char* kEnd = "_end";

// The steps at whose start the battle resumes and goes on to the next wave.
constexpr std::initializer_list<int> kNextWaveSteps = {31, 42};

constexpr const char* kSkipButtonFolder = "images/battle";
constexpr const char* kSkipButtonFile = "skip_btn.png";
const engine::Size kSkipButtonSize(88.0f, 56.0f);
const engine::Vec2 kSkipButtonOffset(570.0f, 12.0f);
constexpr float kDebugLabelFontSize = 24.0f;
constexpr float kDebugLabelDrop = 30.0f;
constexpr float kDesignWidth = 640.0f;

constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
constexpr const char* kCancelSound = "sounds/app/se/cancel.mp3";

constexpr const char* kBossAttackLayout = "ccbi/effects/boss/210015_0.ccbi";
constexpr float kBossAttackSeconds = 6.0f;
// The boss attack's sounds: mapping number and delay in seconds.
struct TimedSound {
    int number;
    float delay;
};
// Delays count from the moment the attack is started, not from the previous sound. The last one
// begins at 5.3 s, still inside the 6 s given to the effect, so a change to either should keep the
// two in line.
constexpr TimedSound kBossAttackSounds[] = {{529, 0.0f}, {529, 1.6f}, {533, 4.1f}, {554, 5.3f}};

} // namespace

BattleTutoInfoLayer* BattleTutoInfoLayer::createFromCcbi()
{
    auto* layer =
        LayoutFileReader::readAs<BattleTutoInfoLayer>(kLayoutFile, kLoaderName, BattleTutoInfoLayerLoader::create(),
                                                      kTag, "createFromCcbi: no tutorial overlay from ");
    if (layer == nullptr) {
        return nullptr;
    }
    layer->_animationManager = engine::AnimationManager::getFromNode(layer);
    // Being the delegate is what brings completedAnimationSequenceNamed() its calls. Without a
    // manager the overlay is still returned, but no timeline plays and the script cannot advance
    // by itself.
    if (layer->_animationManager != nullptr) {
        layer->_animationManager->setDelegate(layer);
    }
    layer->initSkipButton();
    layer->initDebugStepLabel();
    return layer;
}

BattleTutoInfoLayer::~BattleTutoInfoLayer()
{
    detachAnimationManager();
}

void BattleTutoInfoLayer::detachAnimationManager()
{
    // The delegate is cleared only if it is still this layer, so one that has been set in its
    // place since then is left alone. A delegate left behind would let the manager call a layer
    // that is being destroyed.
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager = nullptr;
}

void BattleTutoInfoLayer::initSkipButton()
{
    const std::string image = ResourcesManager::makeFileUrl(kSkipButtonFolder, kSkipButtonFile)->getCString();
    engine::Scale9Sprite* normal = engine::Scale9Sprite::create(image);
    // A background that could not be made gives a null button too, so the one check below covers
    // both failures. The overlay then goes on without this button.
    engine::ControlButton* button = normal ? engine::ControlButton::create(normal) : nullptr;
    if (button == nullptr) {
        engine::Log::warning(kTag, "the skip button could not be made");
        return;
    }
    // Each state gets a sprite of its own from the same image, since a node can have only one
    // parent.
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(image), engine::Control::State::HIGH_LIGHTED);
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(image), engine::Control::State::DISABLED);
    button->setPreferredSize(kSkipButtonSize);
    button->setZoomOnTouchDown(true);
    // The lambda holds a plain pointer to this layer. That works while the button stays a child of
    // the layer; handing the button to something that outlives the layer would break it.
    button->addTargetWithActionForControlEvents(
        this,
        [this](engine::Ref* sender, engine::Control::EventType event) { buttonTapTutorialAllSkip(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    const engine::Rect header = KWScene::getHeaderLayerRect();
    button->setPosition(engine::Vec2(header.origin.x + kSkipButtonOffset.x, header.origin.y + kSkipButtonOffset.y));
    addChild(button);
    setTutorialSkipButton(button);
}

void BattleTutoInfoLayer::initDebugStepLabel()
{
    // The font follows the real frame width: a frame 1280 wide gives 1280 / 640 = 2 and a font
    // size of 48.
    const float scale = engine::Director::getInstance()->getFrameSize().width / kDesignWidth;
    engine::Label* label = engine::Label::createWithSystemFont("0", "Helvetica-Bold", kDebugLabelFontSize * scale);
    if (label == nullptr) {
        return;
    }
    const engine::Rect header = KWScene::getHeaderLayerRect();
    label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    label->setPosition(engine::Vec2(header.origin.x, header.origin.y - kDebugLabelDrop));
    label->setVisible(false);
    addChild(label);
    setDebugStepLabel(label);
}

// ---- layout bindings ----------------------------------------------------------------------------

bool BattleTutoInfoLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The table pairs each layout name with a reference to its member, so the loop writes straight
    // into the layer. Each row records its own line number, which makes the assertion log point at
    // the binding concerned and not at the shared lambda.
    const struct {
        const char* name;
        engine::RefPtr<engine::ControlButton>& member;
        int line;
    } buttons[] = {{"_ccbTotuSkipButton", _ccbTotuSkipButton, __LINE__},
                   {"_ccbEmptyButtonStage", _ccbEmptyButtonStage, __LINE__},
                   {"_ccbEmptyButtonIcon", _ccbEmptyButtonIcon, __LINE__},
                   {"_ccbEmptyButtonCommand", _ccbEmptyButtonCommand, __LINE__}};
    for (const auto& button : buttons) {
        if (memberName != button.name) {
            continue;
        }
        // A node of another kind goes through the assertion log and still counts as bound.
        MemberBinding::bindAs(button.member, node, [&] {
            engine::Log::writef(engine::LogLevel::Error, kTag, "Assertion failed: %s is not a control button, %s:%d",
                                memberName.c_str(), kSourcePath, button.line);
        });
        return true;
    }
    // An unknown name is reported as not assigned, just as a foreign target is above.
    return false;
}

engine::MenuItemHandler BattleTutoInfoLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                       const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler BattleTutoInfoLayer::onResolveControlSelector(engine::Ref* target,
                                                                     const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "onPressButtonToTutoSkip") {
        // The handler receives the event as a plain int, hence the cast back to the enumeration
        // before the typed method is called.
        return [this](engine::Ref* sender, int event) {
            onPressButtonToTutoSkip(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "onPressEmpty") {
        return [this](engine::Ref* sender, int event) {
            onPressEmpty(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    // An empty handler tells the caller that the name is not one of this layer's.
    return {};
}

void BattleTutoInfoLayer::setCcbTotuSkipButton(engine::ControlButton* button)
{
    // Assigning to the RefPtr takes a reference to the new button and gives up the one to the old;
    // null empties the member. The setters below work the same way.
    _ccbTotuSkipButton = button;
}

void BattleTutoInfoLayer::setCcbEmptyButtonStage(engine::ControlButton* button)
{
    _ccbEmptyButtonStage = button;
}

void BattleTutoInfoLayer::setCcbEmptyButtonIcon(engine::ControlButton* button)
{
    _ccbEmptyButtonIcon = button;
}

void BattleTutoInfoLayer::setCcbEmptyButtonCommand(engine::ControlButton* button)
{
    _ccbEmptyButtonCommand = button;
}

void BattleTutoInfoLayer::setTutorialSkipButton(engine::ControlButton* button)
{
    _tutorialSkipButton = button;
}

void BattleTutoInfoLayer::setDebugStepLabel(engine::Label* label)
{
    _debugStepLabel = label;
}

// ---- timelines ----------------------------------------------------------------------------------

bool BattleTutoInfoLayer::playStepTimeline(int step, const char* suffix)
{
    if (_animationManager == nullptr) {
        return false;
    }
    // The step's own name is tried before the shared one. For step 7 and "_loop", that is
    // "step_7_loop" and then "step_0_loop", and only the first one found is run.
    for (const std::string& name : {"step_" + std::to_string(step) + suffix, std::string("step_0") + suffix}) {
        if (_animationManager->getSequenceNamed(name) != nullptr) {
            _animationManager->runAnimationsForSequenceNamed(name);
            return true;
        }
    }
    engine::Log::warning(kTag, std::string("the layout has no step_0") + suffix + " timeline");
    return false;
}

bool BattleTutoInfoLayer::runningTimelineContains(const char* part) const
{
    // This is a search for a part of the name, so "_end" matches the end timeline of any step, not
    // just the current one. Without a manager nothing counts as running.
    return _animationManager != nullptr && _animationManager->getRunningSequenceName().find(part) != std::string::npos;
}

void BattleTutoInfoLayer::setCommandBlockerEnabled(bool enabled)
{
    // Enabled means blocked: the transparent button then takes the touches meant for the command
    // buttons beneath it. Code that wants the player to reach the commands has to pass false.
    if (_ccbEmptyButtonCommand) {
        _ccbEmptyButtonCommand->setEnabled(enabled);
    }
}

void BattleTutoInfoLayer::setDragControllerVisible(bool visible)
{
    if (BattleTutoLayer* layer = BattleTutoStepContext::tutoLayer()) {
        layer->setDragControllerVisible(visible);
    }
}

void BattleTutoInfoLayer::playAnimationIntro()
{
    // A repeated call must not restart an intro that is under way, nor run the drag step's changes
    // a second time.
    if (runningTimelineContains(kIntro)) {
        return;
    }
    playAnimationNoneIntro();
    if (BattleTutoScene::_step == kDragStep) {
        setDragControllerVisible(true);
        setCommandBlockerEnabled(false);
    }
}

void BattleTutoInfoLayer::playAnimationLoop()
{
    // Once the end has begun, starting the loop again would replace it, its completion would never
    // arrive and the script would stay on this step.
    if (runningTimelineContains(kEnd)) {
        return;
    }
    playAnimationNoneLoop();
    if (BattleTutoStepContext::isStep(BattleTutoStepContext::kCommandSteps)) {
        setCommandBlockerEnabled(false);
    }
}

void BattleTutoInfoLayer::playAnimationEnd()
{
    // A second tap during the end timeline stops here. Otherwise fast tapping would keep
    // restarting it and put off the next step.
    if (runningTimelineContains(kEnd)) {
        return;
    }
    playAnimationNoneEnd();
    if (BattleTutoStepContext::isStep(BattleTutoStepContext::kCommandSteps)) {
        // The blocker closes as soon as the end starts, not when it finishes, so no further
        // command can be picked while the explanation fades into the next step.
        setCommandBlockerEnabled(true);
    } else if (BattleTutoScene::_step == kDragStep) {
        setDragControllerVisible(false);
        setCommandBlockerEnabled(true);
    }
}

void BattleTutoInfoLayer::playAnimationNoneIntro()
{
    playStepTimeline(BattleTutoScene::_step, kIntro);
}

void BattleTutoInfoLayer::playAnimationNoneLoop()
{
    playStepTimeline(BattleTutoScene::_step, kLoop);
}

void BattleTutoInfoLayer::playAnimationNoneEnd()
{
    playStepTimeline(BattleTutoScene::_step, kEnd);
}

int BattleTutoInfoLayer::nextStep()
{
    // The number goes up before the intro is played, because playAnimationIntro() reads it. Going
    // from 51 to 52, for example, plays the intro of step 52 and shows the drag controller.
    ++BattleTutoScene::_step;
    playAnimationIntro();
    if (_debugStepLabel) {
        _debugStepLabel->setString("[d]step : " + std::to_string(BattleTutoScene::_step));
    }
    return BattleTutoScene::_step;
}

void BattleTutoInfoLayer::completedAnimationSequenceNamed(const char* name)
{
    // A null name becomes an empty string, which contains none of the suffixes, so the call
    // returns below without touching the step.
    const std::string finished = name != nullptr ? name : "";
    // A finished intro and a finished loop both start the loop, which is how an explanation keeps
    // repeating until it is ended.
    if (finished.find(kIntro) != std::string::npos || finished.find(kLoop) != std::string::npos) {
        playAnimationLoop();
        return;
    }
    if (finished.find(kEnd) == std::string::npos) {
        return;
    }
    // The branches below test the step just entered, not the one whose timeline finished: the end
    // of step 2 gives 3 and starts the stage movie. The new intro is already playing by then. A
    // step that no branch names gets its intro and nothing more.
    const int step = nextStep();
    Battle::System* system = BattleStepContext::system();
    if (step == kStageStartStep) {
        if (BattleLayerManager* layers = system ? system->getLayerManager() : nullptr) {
            layers->tutoStartMovieOfStageInfoToAfter();
        }
    } else if (BattleTutoStepContext::isStep(BattleTutoStepContext::kActionSteps) || step == kDragStep) {
        // The drag step resumes the battle too: the player drags while it runs.
        if (system) {
            system->play();
        }
    } else if (BattleTutoStepContext::isStep(kNextWaveSteps)) {
        // When the end of step 30 raises the step to 31, the battle is resumed and then sent to
        // the stage set-up for its next wave.
        if (system) {
            system->play();
            system->changeStep(BStepID::SETUP_STAGE);
        }
    } else if (step == kLastAttackStep) {
        // The waits and the layers are arranged before play(), so the battle resumes with the last
        // attacker already next in turn.
        if (BattleTutoDataManager* data = BattleTutoStepContext::dataManager()) {
            data->setTutoLastAttack();
        }
        if (BattleTutoLayerManager* layers = BattleTutoStepContext::layerManager()) {
            layers->setTutoLastAttack(step);
        }
        if (system) {
            system->play();
        }
    } else if (step == kBossAttackStep) {
        playLastBossAttack();
    } else if (step == kEndStep) {
        tutorialBattleEnd();
    }
}

// ---- the script's own parts ---------------------------------------------------------------------

void BattleTutoInfoLayer::playLastBossAttack()
{
    BattleLayer* layer = BattleStepContext::battleLayer();
    if (layer == nullptr) {
        engine::Log::warning(kTag, "no battle layer to play the boss's last attack on");
        return;
    }
    // Earlier operator actions are cleared before the new one is queued below; done afterwards,
    // the reset could take the boss's attack with it.
    layer->resetAllActionByOperator();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(kBossAttackLayout), "Filepath");
    data->setObject(engine::Float::create(kBossAttackSeconds), "Duration");
    ActionTaskProperty* property = ActionTaskProperty::create(&ActionTask::create<EffectTask>);
    property->setKey("Last Boss Attack");
    property->setName(BattleEffectCreator::getEffectName(EFFECT_CCB_ON_STAGE));
    property->setDelay(0.0f);
    // The same constant fills the effect data's "Duration" and the task's duration, which keeps
    // the two equal.
    property->setDuration(kBossAttackSeconds);
    property->setWaitFinish(true);
    BattleStageLayer* stage = layer->getStageLayer();
    property->addToMap(stage ? stage->getEffectBaseLayer() : nullptr, "effect");
    property->setSomethingData(data);
    engine::Array* properties = engine::Array::create();
    properties->addObject(property);
    layer->startActionByOperator(properties);
    if (Battle::System* system = BattleStepContext::system()) {
        // The sounds are scheduled through the system, apart from the effect task, so without a
        // system the attack still plays, only silently.
        for (const TimedSound& sound : kBossAttackSounds) {
            system->soundEffectPlayWithDelayAndMappingNo(sound.delay, sound.number);
        }
    }
}

void BattleTutoInfoLayer::tutorialBattleEnd()
{
    BattleStageData* stage = BattleStepContext::stageData();
    if (stage == nullptr) {
        engine::Log::error(kTag, "no stage data: the tutorial cannot end");
        return;
    }
    // The script's last step and the skip confirmation can both arrive here. Once one of them has
    // ended the battle, the other returns before it can write a second result.
    if (stage->isBattleEnded()) {
        return;
    }
    // The result goes on file before the battle counts as ended: a failed write leaves the
    // tutorial open, so that its result is never lost behind an ended battle.
    std::unique_ptr<PostData> post = PostData::create();
    post->addValueWithKey(stage->getEncryptionKey().c_str(), "key");
    // The same clear result and zero figures are written whether the tutorial was played through
    // or skipped.
    post->addValueWithKey(Battle::System::kResultClear, "result");
    post->addValueWithKey(0, "comb");
    post->addValueWithKey(0, "damage");
    post->addValueWithKey(0, "damage_comb");
    if (!post->savePostDatas()) {
        engine::Log::error(kTag, "the tutorial's result could not be written; the tutorial stays open");
        return;
    }
    post.reset();
    // The flag is set before saveStageData(), so that the save runs on a stage already marked as
    // ended.
    stage->setBattleEnded(true);
    if (BattleDataManager* data = BattleStepContext::dataManager()) {
        data->saveStageData();
    }
    // From here on no timeline completion reaches this layer and playStepTimeline() does nothing,
    // so the script cannot take another step while the scene is being replaced.
    detachAnimationManager();
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
}

// ---- skipping and keys --------------------------------------------------------------------------

void BattleTutoInfoLayer::buttonTapTutorialAllSkip(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        engine::Log::warning(kTag, "the overlay has no parent to show the skip confirmation on");
        return;
    }
    // The alert is added to the parent, beside this overlay and not inside it; keyClick() relies
    // on that when it looks for an open alert among the parent's children.
    KWAlertLayer* alert =
        KWAlertLayer::create(kSkipMessage, this, ENGINE_CALLFUNCN_SELECTOR(BattleTutoInfoLayer::tutorialAllSkip),
                             ENGINE_CALLFUNCN_SELECTOR(BattleTutoInfoLayer::cancelTutorialAllSkip));
    if (alert != nullptr) {
        parent->addChild(alert);
    }
}

void BattleTutoInfoLayer::tutorialAllSkip(engine::Node* /*alert*/)
{
    tutorialBattleEnd();
}

void BattleTutoInfoLayer::cancelTutorialAllSkip(engine::Node* /*alert*/)
{
    KWAudioEngine::sharedInstance()->playEffect(kCancelSound);
}

void BattleTutoInfoLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    engine::Node* parent = getParent();
    // The cast yields null for a missing parent, for no child with this tag and for a child of
    // another type; in all three cases the key is handled as a press of the skip button.
    if (auto* alert = dynamic_cast<KWAlertLayer*>(parent ? parent->getChildByTag(KWAlertLayer::kTagAlert) : nullptr)) {
        alert->menuAlertPressByTag(KWAlertLayer::kTagCloseButton);
        return;
    }
    // The handler ignores both arguments, so a null sender is fine here.
    buttonTapTutorialAllSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void BattleTutoInfoLayer::onPressButtonToTutoSkip(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    // Ending step 55 by hand would raise the step to 56 while the last attack set up for it is
    // still to be played out.
    if (BattleTutoScene::_step == kLastAttackStep) {
        return;
    }
    // The step does not change here but only when the end timeline has finished and its completion
    // arrives.
    playAnimationEnd();
}

// Deliberately does nothing: the layout's buttons that are bound to "onPressEmpty" need a handler,
// and taking the touch is all they are for.
void BattleTutoInfoLayer::onPressEmpty(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
}
