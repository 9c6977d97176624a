#include "Speak/Direction/SpeakLayoutMember.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

engine::AnimationManager* SpeakLayoutMember::listen(engine::Node* root, engine::AnimationManagerDelegate* delegate)
{
    engine::AnimationManager* manager = root != nullptr ? engine::AnimationManager::getFromNode(root) : nullptr;
    if (manager != nullptr) {
        manager->setDelegate(delegate);
    }
    return manager;
}

void SpeakLayoutMember::stopListening(engine::AnimationManager* manager, engine::AnimationManagerDelegate* delegate)
{
    if (manager != nullptr && manager->getDelegate() == delegate) {
        manager->setDelegate(nullptr);
    }
}

bool SpeakLayoutMember::run(engine::AnimationManager* manager, const char* tag, const std::string& name)
{
    if (manager == nullptr || manager->getSequenceNamed(name) == nullptr) {
        engine::Log::warning(tag, "no timeline \"" + name + "\" to play");
        return false;
    }
    manager->runAnimationsForSequenceNamed(name);
    return true;
}

void SpeakLayoutMember::reportEmpty(const char* tag, const std::string& name)
{
    engine::Log::error(tag, "assertion: the layout's \"" + name + "\" arrived without a node; left empty");
}
