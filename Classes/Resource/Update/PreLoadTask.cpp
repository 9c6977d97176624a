#include "Resource/Update/PreLoadTask.h"

#include "Core/Audio/AudioManager.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/Updater.h"

namespace Resource {

void PreLoadTask::start(Updater*)
{
}

void PreLoadTask::finish(Updater*)
{
}

bool PreLoadTask::run(Updater* updater)
{
    updater->getProgress()->set("Data pre loading", 1, 1);
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->clearResourcesCacheAll();
    resources->addResourcesCacheForWebAndQOX();
    // The sound maps may have come with the download: read them again.
    AudioManager* audio = AudioManager::sharedManager();
    audio->init();
    audio->preloadForGameStartup();
    resources->initAttackTypeConfigs();
    return false;
}

} // namespace Resource
