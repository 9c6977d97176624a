/*
 * Clears caches and temporary battle files in a single run call, which returns false at once, so
 * the step lasts one frame and its progress is set to 1 of 1 from the beginning.
 */
#include "Resource/Update/ResetTask.h"

#include "Core/Platform/PlatformSupport.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/Updater.h"

namespace Resource {

void ResetTask::start(Updater*)
{
}

void ResetTask::finish(Updater*)
{
}

bool ResetTask::run(Updater* updater)
{
    updater->getProgress()->set("Data resetting", 1, 1);
    quorel::plugin::PlatformSupport::keepScreenAndSave(true);
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->clearResourcesCacheAll();
    resources->remakeDirectoryOfBattleTemp();
    resources->cleanMotionResources();
    return false;
}

} // namespace Resource
