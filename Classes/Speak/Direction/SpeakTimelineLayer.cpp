/*
 * Ties a layer to the timelines of its own layout. keepAnimationManager stores the manager as a
 * plain pointer, and entering and leaving the stage set and clear this layer as its delegate. A
 * finished timeline that arrives by name alone gets the layer itself as its node and goes up
 * through passToAncestor. The run methods rest on hasTimeline, so a layer without a manager plays
 * nothing.
 */
#include "Speak/Direction/SpeakTimelineLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

SpeakTimelineLayer::~SpeakTimelineLayer()
{
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
}

void SpeakTimelineLayer::completedAnimationSequenceNamed(const char* name)
{
    completedAnimationSequenceNamed(name, this);
}

void SpeakTimelineLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // The ancestor told may take this layer off the tree; it stays alive until the notice is up.
    engine::RefPtr<engine::Node> keep(this);
    passToAncestor(this, name, node);
}

void SpeakTimelineLayer::onEnter()
{
    KWLayer::onEnter();
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

void SpeakTimelineLayer::onExit()
{
    // Only a delegate that is still this layer is cleared; one set by other code in the meantime
    // stays.
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
    KWLayer::onExit();
}

bool SpeakTimelineLayer::hasTimeline(const std::string& name) const
{
    return _animationManager != nullptr && _animationManager->getSequenceNamed(name) != nullptr;
}

bool SpeakTimelineLayer::runTimelineIfPresent(const std::string& name)
{
    if (!hasTimeline(name)) {
        return false;
    }
    // hasTimeline is false without a manager, so the pointer is not null here.
    _animationManager->runAnimationsForSequenceNamed(name);
    return true;
}

void SpeakTimelineLayer::keepAnimationManager()
{
    _animationManager = engine::AnimationManager::getFromNode(this);
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

bool SpeakTimelineLayer::runTimelineOrWarn(const std::string& name, const char* tag)
{
    if (runTimelineIfPresent(name)) {
        return true;
    }
    engine::Log::warning(tag, "no timeline \"" + name + "\" to play");
    return false;
}
