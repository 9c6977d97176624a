/*
 * Plays the stage's optional after-battle layout and then moves the battle system to its END step.
 * Entering the scene loads the layout, and the end of its "start" sequence opens two ways out: a
 * tap, or an automatic end while the quest retry flag is set. Both go through the task registered
 * in init, which leads to toNextPhase. A stage without an effect, or a layout that fails to load,
 * goes to toNextPhase directly, so the battle does not wait on a missing animation.
 */
#include "Battle/Action/BattleAfterEffectLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/DataConverter.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Timer/TaskComponent.h"

#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kTag = "BattleAfterEffectLayer";
constexpr int kSoundLabelTag = 999;
constexpr int kVibrationLabelTag = 1000;
constexpr const char* kTapSound = "sounds/web/se/dec.mp3";
// A second tap further than this from the first only clears the record.
constexpr int kTapGuardSeconds = 2;
constexpr double kAutoEndSeconds = 1.5;

int nowWholeSeconds()
{
    return static_cast<int>(engine::Clock::nowSeconds());
}

// Null if any link is missing: the system, its data manager or the stage data. Callers treat that
// as no effect and no retry.
BattleStageData* stageData()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* data = system != nullptr ? system->getDataManager() : nullptr;
    return data != nullptr ? data->getStageData() : nullptr;
}

// The label's text as the layout's number, read as every other layout value is.
int labelNumber(engine::Label* label)
{
    return DataConverter::toInt(engine::String::create(label->getString()), 0);
}

} // namespace

BattleAfterEffectLayer::~BattleAfterEffectLayer()
{
    // The animation manager reports to this layer as its delegate, so the link is cut before the
    // layer is gone.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
}

bool BattleAfterEffectLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    TaskComponent* tasks = TaskComponent::create();
    if (tasks == nullptr) {
        return false;
    }
    // The task must be registered here, before the layer is entered, because runEndTask looks up
    // this component by name and does nothing if it is not found.
    tasks->addTask([this]() { endDirection(); }, kEndTask);
    addComponent(tasks);
    return true;
}

void BattleAfterEffectLayer::onEnter()
{
    KWLayer::onEnter();
    playEffect();
}

void BattleAfterEffectLayer::onExit()
{
    KWLayer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void BattleAfterEffectLayer::playEffect()
{
    BattleStageData* stage = stageData();
    if (stage != nullptr && stage->isSetBattleAfterEffect()) {
        char path[96];
        // An effect id of 7 gives "ccbi/battle/BattleAfterEffect_7.ccbi". Even the longest int
        // fits well within the 96 bytes.
        std::snprintf(path, sizeof(path), "ccbi/battle/BattleAfterEffect_%d.ccbi", stage->getBattleAfterEffectID());
        if (setupCCBEffect(path)) {
            return;
        }
    }
    toNextPhase();
}

bool BattleAfterEffectLayer::setupCCBEffect(const std::string& path)
{
    engine::LayoutReader reader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* node = reader.readNodeGraphFromFile(path, this);
    if (node == nullptr) {
        return false;
    }
    _animationManager = reader.getAnimationManager();
    if (_animationManager != nullptr) {
        // Being the delegate is what brings completedAnimationSequenceNamed to this layer. Without
        // it neither the tap nor the automatic end would be set up.
        _animationManager->setDelegate(this);
    }
    addChild(node);
    runLabelActions(node);
    return true;
}

// The layout carries settings as text in tagged labels: one holds a sound mapping number, the
// other a vibration length in milliseconds. A missing label leaves its action out.
void BattleAfterEffectLayer::runLabelActions(engine::Node* root)
{
    if (auto* sound = dynamic_cast<engine::Label*>(root->getChildByTag(kSoundLabelTag))) {
        if (Battle::System* system = Battle::System::sharedSystem()) {
            // The running effect sound is stopped even if the number then turns out to name no
            // file.
            system->stopEffectSound();
        }
        const int number = labelNumber(sound);
        const std::string file = AudioManager::sharedManager()->getFilenameWithMappingNo(number);
        if (file.empty()) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "the sound label names no sound mapping (%d)", number);
        } else if (KWAudioEngine* audio = KWAudioEngine::sharedInstance()) {
            audio->playEffect(file);
        }
    }
    if (auto* vibration = dynamic_cast<engine::Label*>(root->getChildByTag(kVibrationLabelTag))) {
        // Long values are cut to the maximum, and zero or a negative number gives no vibration.
        const long length = std::min<long>(labelNumber(vibration), kMaxVibrationMilliseconds);
        if (length > 0) {
            quorel::plugin::PlatformSupport::vibrate(length);
        }
    }
}

void BattleAfterEffectLayer::completedAnimationSequenceNamed(const char* name)
{
    // Other sequences are ignored, and the flag stops a repeated "start" from adding a second
    // listener. Until this point the layer has no touch listener, so a tap during the animation
    // does not end it.
    if (name == nullptr || std::strcmp(name, "start") != 0 || _waitingForEnd) {
        return;
    }
    _waitingForEnd = true;
    if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    schedule([this](float dt) { updateAutoEndDirection(dt); }, "updateAutoEndDirection");
}

bool BattleAfterEffectLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
    // Claiming the touch is what brings the matching onTouchEnded, where the tap is handled.
    return true;
}

void BattleAfterEffectLayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
    const int now = nowWholeSeconds();
    // Zero means no tap is recorded. With a first tap at second 100, one at 102 does nothing and
    // one at 103 only clears the record, so the tap after that would count as a first one again.
    if (_lastTapTime == 0) {
        _lastTapTime = now;
        if (KWAudioEngine* audio = KWAudioEngine::sharedInstance()) {
            audio->playEffect(kTapSound);
        }
        runEndTask();
        return;
    }
    if (now - _lastTapTime > kTapGuardSeconds) {
        _lastTapTime = 0;
    }
}

void BattleAfterEffectLayer::updateAutoEndDirection(float dt)
{
    (void)dt;
    BattleStageData* stage = stageData();
    BattleQuestRetryData* retry = stage != nullptr ? stage->getBattleQuestRetryData() : nullptr;
    if (retry == nullptr || retry->getUseRetryFlg() != 1) {
        // Whenever the flag is not 1 the start time is forgotten, so the wait counts only an
        // unbroken stretch with the flag set.
        _autoEndSeenTime = 0;
        return;
    }
    const int now = nowWholeSeconds();
    if (_autoEndSeenTime == 0) {
        _autoEndSeenTime = now;
        return;
    }
    // Both times are whole seconds, so the difference must reach 2: first seen at 100, nothing
    // happens at 101 (1 is not above 1.5) and the end comes at 102. In real time that is somewhat
    // more than one second up to about two.
    if (now - _autoEndSeenTime > kAutoEndSeconds) {
        // Unscheduled first, so that the next frame does not ask for the end again.
        unschedule("updateAutoEndDirection");
        runEndTask();
    }
}

void BattleAfterEffectLayer::runEndTask()
{
    // The task runs once: whichever of the tap and the automatic end comes first ends the battle.
    auto* tasks = dynamic_cast<TaskComponent*>(getComponent(TaskComponent::kName));
    if (tasks != nullptr) {
        tasks->setEnabledTask(kEndTask, true);
        tasks->doTask(kEndTask);
    }
}

void BattleAfterEffectLayer::endDirection()
{
    toNextPhase();
}

void BattleAfterEffectLayer::toNextPhase()
{
    // Listeners and delegate are removed before the step changes, so neither a further tap nor a
    // late animation callback reaches this layer while the battle is ending.
    getEventDispatcher()->removeEventListenersForTarget(this);
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::END);
    }
}
