/*
 * Shows the defeat direction and turns the first tap after its timeline into the end of the
 * battle. createFromCcbi reads the layout and takes its timelines with the layer itself as
 * delegate. The end of a timeline arrives in completedAnimationSequenceNamed, which sets
 * _complete, and onTouchEnded acts only once that flag is set.
 */
#include "Battle/Stage/BattleGameOverLayerForCCB.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/Stage/BattleDirectionSupport.h"
#include "Battle/Stage/BattleGameOverLayerForCCBLoader.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"

#include "engine/input/EventDispatcher.h"
#include "engine/layout/AnimationManager.h"

#include <cstring>

BattleGameOverLayerForCCB* BattleGameOverLayerForCCB::createFromCcbi()
{
    const char* file = BattleDirectionSupport::chooseLayout(kLayoutFile, kPvpLayoutFile, kPvpTimeUpLayoutFile);
    auto* layer = BattleDirectionSupport::readLayout<BattleGameOverLayerForCCB>(
        file, kLoaderName, BattleGameOverLayerForCCBLoader::create());
    if (layer != nullptr) {
        layer->_animationManager = BattleDirectionSupport::takeTimelines(layer, layer);
        return layer;
    }
    // Without its picture there is no timeline to wait for; the player still ends it.
    layer = create();
    if (layer != nullptr) {
        layer->_complete = true;
    }
    return layer;
}

BattleGameOverLayerForCCB::~BattleGameOverLayerForCCB()
{
    // Unhooks the delegate so the manager cannot call back into a destroyed layer. The pointer is
    // already null when a tap has ended the battle.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
}

bool BattleGameOverLayerForCCB::init()
{
    return KWLayer::init();
}

void BattleGameOverLayerForCCB::onEnter()
{
    KWLayer::onEnter();
    BattleDirectionSupport::listenToTouches(this);
}

void BattleGameOverLayerForCCB::onExit()
{
    KWLayer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool BattleGameOverLayerForCCB::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}

void BattleGameOverLayerForCCB::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // _tapTime also serves as the once-only latch. A tap before completion leaves it at 0 and may
    // be repeated; a tap after the accepted one stops here.
    if (!_complete || _tapTime != 0) {
        return;
    }
    _tapTime = BattleDirectionSupport::nowWholeSeconds();
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* layers = system != nullptr ? system->getLayerManager() : nullptr;
    if (BattleLayer* battle = layers != nullptr ? layers->getBattleLayer() : nullptr) {
        battle->resetAllActionByOperator();
    }
    if (system != nullptr) {
        // The clearing comes before the tap sound is requested below, so it cannot take that sound
        // with it.
        system->soundEffectClearList();
    }
    getEventDispatcher()->removeEventListenersForTarget(this);
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
        _animationManager = nullptr;
    }
    if (system != nullptr) {
        system->soundEffectPlayWithDelayAndFilepath(0.0f, kTapSound);
        system->changeStep(BStepID::END);
    }
}

void BattleGameOverLayerForCCB::completedAnimationSequenceNamed(const char* name)
{
    // The null test must stay first, as strcmp may not be given null. Timelines with other names
    // leave the flag as it is.
    if (name != nullptr &&
        (std::strcmp(name, "Default Timeline") == 0 || std::strcmp(name, "Default Timeline2") == 0)) {
        _complete = true;
    }
}
