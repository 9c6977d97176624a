/*
 * Helpers for battle directions: choosing and reading a layout, connecting touches and timelines
 * to a layer, attaching a named task and reading the clock. They keep no state of their own; what
 * they connect stays tied to the layer passed in, which has to undo it when it leaves.
 */
#include "Battle/Stage/BattleDirectionSupport.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/System.h"
#include "Core/Timer/TaskComponent.h"
#include "Resource/ResourcesManager.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layer.h"

#include <utility>

const char* BattleDirectionSupport::chooseLayout(const char* normal, const char* pvp, const char* pvpTimeUp)
{
    Battle::System* system = Battle::System::sharedSystem();
    // Without a battle system the normal layout is used. The time-up layout needs a PvP battle and
    // an end monitor that reports the time as finished.
    if (system == nullptr || !system->isPVP()) {
        return normal;
    }
    BattleEndMonitor* monitor = system->getEndMonitor();
    return monitor != nullptr && monitor->isFinishedTime() ? pvpTimeUp : pvp;
}

void BattleDirectionSupport::listenToTouches(engine::Layer* layer)
{
    auto* listener = layer != nullptr ? engine::EventListenerTouchOneByOne::create() : nullptr;
    if (listener == nullptr) {
        return;
    }
    listener->setSwallowTouches(true);
    // Both callbacks hold the bare layer pointer, so the layer must remove its listeners before it
    // goes, as BattleClearLayerForCCB does in onExit.
    listener->onTouchBegan = [layer](engine::Touch* touch, engine::Event* event) {
        return layer->onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [layer](engine::Touch* touch, engine::Event* event) { layer->onTouchEnded(touch, event); };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

engine::AnimationManager* BattleDirectionSupport::takeTimelines(engine::Node* root,
                                                                engine::AnimationManagerDelegate* delegate)
{
    engine::AnimationManager* timelines = engine::AnimationManager::getFromNode(root);
    if (timelines != nullptr) {
        // The caller has to set the delegate back to null before the delegate is destroyed. A root
        // without timelines gives null.
        timelines->setDelegate(delegate);
    }
    return timelines;
}

bool BattleDirectionSupport::addOneShotTask(engine::Node* node, const char* name, std::function<void()> task)
{
    TaskComponent* tasks = node != nullptr ? TaskComponent::create() : nullptr;
    if (tasks == nullptr) {
        return false;
    }
    // The name is the key by which the task is later asked for, so both sides must use the same
    // text.
    tasks->addTask(std::move(task), name);
    node->addComponent(tasks);
    return true;
}

int BattleDirectionSupport::nowWholeSeconds()
{
    // The fraction is cut off, so differences can be nearly a second out: 10.9 and 12.0 give 2
    // although 1.1 seconds passed.
    return static_cast<int>(engine::Clock::nowSeconds());
}

engine::Node* BattleDirectionSupport::readRoot(const char* file, const char* className, engine::NodeLoader* loader)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // Without a resources manager the result is null and nothing is read.
    return resources != nullptr ? resources->loadCcbi(file, className, loader) : nullptr;
}

void BattleDirectionSupport::reportUnreadable(const char* file)
{
    // A null name is replaced because appending a null pointer to a string is undefined.
    engine::Log::warning("BattleDirectionSupport",
                         std::string("no layer of the expected class from ") + (file != nullptr ? file : "(none)"));
}
