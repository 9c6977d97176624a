/*
 * Reads the mark from its layout, makes it the delegate of its own animation manager, and turns
 * the end of its "start" timeline into a call to the page's delegate. createFromCcbi hooks up the
 * animation manager only; the page's delegate must be set separately before "start" ends. Leaving
 * the scene undoes both links, so a mark that is added again plays its sound but reports nothing.
 */
#include "Battle/Result/PvP/PvPBRWinMarkNode.h"

#include "Battle/Result/PvP/PvPBRWinMarkNodeDelegate.h"
#include "Battle/Result/PvP/PvPBRWinMarkNodeLoader.h"
#include "Core/Audio/AudioManager.h"
#include "Resource/ResourcesManager.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

PvPBRWinMarkNode* PvPBRWinMarkNode::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    auto* mark = dynamic_cast<PvPBRWinMarkNode*>(
        resources != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, PvPBRWinMarkNodeLoader::create())
                             : nullptr);
    if (mark == nullptr) {
        engine::Log::warning("PvPBRWinMarkNode", std::string("createFromCcbi: no mark from ") + kLayoutFile);
        return nullptr;
    }
    mark->_animationManager = engine::AnimationManager::getFromNode(mark);
    if (mark->_animationManager != nullptr) {
        mark->_animationManager->setDelegate(mark);
    }
    return mark;
}

PvPBRWinMarkNode::~PvPBRWinMarkNode()
{
    detachAnimationManager();
}

void PvPBRWinMarkNode::completedAnimationSequenceNamed(const char* name)
{
    // This form names no node, so the mark passes itself and the node check below can succeed.
    completedAnimationSequenceNamed(name, this);
}

void PvPBRWinMarkNode::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // The delegate's call may take the mark off its parent; this reference keeps it alive until
    // passToAncestor has used it.
    engine::RefPtr<engine::Node> keep(this);
    if (node == this && name != nullptr && std::string(name) == "start" && _delegate != nullptr) {
        _delegate->onAnimationFinish(this);
    }
    passToAncestor(this, name, node);
}

void PvPBRWinMarkNode::onEnter()
{
    engine::Node::onEnter();
    AUDIO_MAPPING_DATA sound;
    sound.no = kSoundMappingNo;
    AudioManager::sharedManager()->pushWithAudioMappingData(sound);
}

void PvPBRWinMarkNode::onExit()
{
    detachAnimationManager();
    _delegate = nullptr;
    engine::Node::onExit();
}

void PvPBRWinMarkNode::detachAnimationManager()
{
    // A manager that has since been given another delegate is left alone.
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
}
