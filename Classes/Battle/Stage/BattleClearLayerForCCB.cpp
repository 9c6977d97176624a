/*
 * Plays the stage-clear direction and then moves the battle on. createFromCcbi hooks the layer to
 * its timelines; the end of a named timeline calls complete, which opens the layer to taps and
 * starts a per-frame check for the automatic end. Tap and check both go through the task kEndTask,
 * added in init, and that task runs endDirection, which picks the next battle step. Until complete
 * has run, taps are swallowed without effect.
 */
#include "Battle/Stage/BattleClearLayerForCCB.h"

#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleClearLayerForCCBLoader.h"
#include "Battle/Stage/BattleDirectionSupport.h"
#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Timer/TaskComponentHelper.h"

#include "engine/input/EventDispatcher.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/ParticleSystem.h"

#include <cstring>

namespace {

constexpr const char* kAutoEndSchedule = "updateAutoEndDirection";
// A tap this long after the accepted one only clears it.
constexpr int kTapGuardSeconds = 2;
// Compared with whole-second differences, so the first one to pass is 2: a start at 100 ends at
// 102, which is between one and two real seconds later.
constexpr double kAutoEndSeconds = 1.5;

} // namespace

BattleClearLayerForCCB* BattleClearLayerForCCB::createFromCcbi()
{
    const char* file = BattleDirectionSupport::chooseLayout(kLayoutFile, kPvpLayoutFile, kPvpTimeUpLayoutFile);
    auto* layer = BattleDirectionSupport::readLayout<BattleClearLayerForCCB>(file, kLoaderName,
                                                                             BattleClearLayerForCCBLoader::create());
    if (layer != nullptr) {
        layer->_animationManager = BattleDirectionSupport::takeTimelines(layer, layer);
        return layer;
    }
    // Without its picture there is no timeline to wait for; the player still ends it.
    layer = create();
    // create has run init, so the end task exists here too; complete opens the layer to taps at
    // once, since no timeline callback will come.
    if (layer != nullptr) {
        layer->complete();
    }
    return layer;
}

BattleClearLayerForCCB::~BattleClearLayerForCCB()
{
    // Keeps a late timeline callback from reaching a layer that is being destroyed. After
    // endDirection the pointer is already null.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
}

bool BattleClearLayerForCCB::init()
{
    return KWLayer::init() && BattleDirectionSupport::addOneShotTask(this, kEndTask, [this]() { endDirection(); });
}

void BattleClearLayerForCCB::onEnter()
{
    KWLayer::onEnter();
    BattleDirectionSupport::listenToTouches(this);
}

void BattleClearLayerForCCB::onExit()
{
    KWLayer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool BattleClearLayerForCCB::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Claiming the touch is what makes onTouchEnded follow, and it keeps the touch from what lies
    // beneath, even while the timeline still plays.
    return true;
}

void BattleClearLayerForCCB::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (!_complete) {
        return;
    }
    const int now = BattleDirectionSupport::nowWholeSeconds();
    if (_lastTapTime == 0) {
        _lastTapTime = now;
        // The tap and the automatic end share the one task: whichever comes first ends it.
        TaskComponentHelper::doTask(this, kEndTask, true);
        return;
    }
    // With a tap accepted at 100, one at 102 does nothing and one at 103 sets the time back to 0
    // without asking for the end.
    if (now - _lastTapTime > kTapGuardSeconds) {
        _lastTapTime = 0;
    }
}

bool BattleClearLayerForCCB::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

void BattleClearLayerForCCB::completedAnimationSequenceNamed(const char* name)
{
    // The null test has to come first, as strcmp must not be given null. Other timelines may
    // finish without completing the direction.
    if (name == nullptr ||
        (std::strcmp(name, "Default Timeline copy") != 0 && std::strcmp(name, "Default Timeline2") != 0)) {
        return;
    }
    complete();
}

void BattleClearLayerForCCB::complete()
{
    _complete = true;
    resetParticleByChildren();
    schedule([this](float dt) { updateAutoEndDirection(dt); }, kAutoEndSchedule);
}

void BattleClearLayerForCCB::resetParticleByChildren()
{
    // Reaches direct children only; particle systems deeper in the tree are left as they are.
    for (engine::Node* child : getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
            particles->resetSystem();
        }
    }
}

void BattleClearLayerForCCB::updateAutoEndDirection(float /*dt*/)
{
    BattleStageData* stage = BattleStepContext::stageData();
    BattleQuestRetryData* retry = stage != nullptr ? stage->getBattleQuestRetryData() : nullptr;
    // When the retry flag is not 1 the start time is dropped, so a flag that comes back later
    // waits the full time again.
    if (retry == nullptr || retry->getUseRetryFlg() != 1) {
        _autoEndStartTime = 0;
        return;
    }
    const int now = BattleDirectionSupport::nowWholeSeconds();
    if (_autoEndStartTime == 0) {
        _autoEndStartTime = now;
        return;
    }
    if (now - _autoEndStartTime > kAutoEndSeconds) {
        // Stopped before the task runs, so that this check cannot ask for the end again on the
        // next frame.
        unschedule(kAutoEndSchedule);
        TaskComponentHelper::doTask(this, kEndTask, true);
    }
}

void BattleClearLayerForCCB::endDirection()
{
    getEventDispatcher()->removeEventListenersForTarget(this);
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
        _animationManager = nullptr;
    }
    Battle::System* system = Battle::System::sharedSystem();
    BattleStageData* stage = BattleStepContext::stageData();
    if (stage != nullptr && stage->isSetBattleAfterEffect()) {
        if (system != nullptr) {
            system->changeStep(BStepID::BATTLE_AFTER_EFFECT);
        }
        // Kept to the end of the frame: the tap or the schedule that ended it is still running.
        retain();
        autorelease();
        removeFromParent();
        return;
    }
    // On this path the layer stays in its parent, and the tap sound is played even when the
    // automatic end led here.
    if (system != nullptr) {
        system->soundEffectPlayWithDelayAndFilepath(0.0f, kTapSound);
        system->changeStep(BStepID::END);
    }
}
