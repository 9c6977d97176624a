/*
 * Carries the end of a layout's timeline from the animation manager up the node tree: the
 * one-argument notice becomes the two-argument one with this layer as node, handleCompletion
 * reacts to it, and the same notice then goes to an ancestor. The manager is taken up after the
 * layout has been read and its delegate is cleared in onExit and again in the destructor, so a
 * layer that never entered a scene is detached too. Subclasses start timelines through runTimeline
 * and leave work for the auto cycle through addTask.
 */
#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "Battle/Result/Base/BattleResultScene.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Timer/TaskComponent.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

#include <utility>

namespace {

constexpr const char* kTag = "BattleResultLayout";

} // namespace

BattleResultLayoutLayer::~BattleResultLayoutLayer()
{
    // The delegate is compared first, so one that somebody else has set on the manager since then
    // stays in place.
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
}

engine::MenuItemHandler BattleResultLayoutLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler BattleResultLayoutLayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::CallFuncHandler BattleResultLayoutLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&)
{
    return {};
}

bool BattleResultLayoutLayer::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

void BattleResultLayoutLayer::completedAnimationSequenceNamed(const char* name)
{
    completedAnimationSequenceNamed(name, this);
}

void BattleResultLayoutLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // The handling may let go of this layer (its parent removing it); it stays alive until the
    // notice has gone up. A layer its own handling took off the tree has no one to tell.
    engine::RefPtr<engine::Node> keep(this);
    // A null name reaches the handling as an empty string, while passToAncestor gets the pointer
    // as it came.
    handleCompletion(name != nullptr ? name : "", node);
    passToAncestor(this, name, node);
}

void BattleResultLayoutLayer::handleCompletion(const std::string&, engine::Node*)
{
}

bool BattleResultLayoutLayer::addTask(const char* name, std::function<void()> callback)
{
    // Looked up by its fixed name, so a second task joins the component made for the first one.
    auto* tasks = dynamic_cast<TaskComponent*>(getComponent(TaskComponent::kName));
    if (tasks == nullptr) {
        tasks = TaskComponent::create();
        if (tasks == nullptr || !addComponent(tasks)) {
            return false;
        }
    }
    tasks->addTask(std::move(callback), name);
    return true;
}

void BattleResultLayoutLayer::onExit()
{
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
    KWLayer::onExit();
}

bool BattleResultLayoutLayer::runTimeline(const char* name)
{
    // A caller that waits for the timeline's end must heed the false result: nothing was started,
    // so no completion will follow.
    if (_animationManager == nullptr || name == nullptr || _animationManager->getSequenceNamed(name) == nullptr) {
        engine::Log::warning(kTag, std::string("no timeline \"") + (name ? name : "") + "\" to play");
        return false;
    }
    _animationManager->runAnimationsForSequenceNamed(name);
    return true;
}

BattleResultData* BattleResultLayoutLayer::runningResultData()
{
    // Asked anew on each call, so no layer holds on to result data after its scene has gone.
    auto* scene = dynamic_cast<BattleResultScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getBattleResultData() : nullptr;
}

void BattleResultLayoutLayer::playDecideSound()
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
}

engine::Node* BattleResultLayoutLayer::readLayoutRoot(const char* file, const char* loaderName,
                                                      engine::NodeLoader* loader)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    return resources != nullptr ? resources->loadCcbi(file, loaderName, loader) : nullptr;
}

void BattleResultLayoutLayer::logUnreadable(const char* file)
{
    engine::Log::warning(kTag, std::string("createFromCcbi: no layer from ") + (file ? file : ""));
}

void BattleResultLayoutLayer::keepAnimationManager()
{
    // Works only on a layer whose layout has been read, because the manager is fetched from the
    // node itself.
    _animationManager = engine::AnimationManager::getFromNode(this);
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}
