/*
 * Finishes within a single run call: it shows "Complete", stops keeping the screen on and returns
 * false to end the task.
 */
#include "Resource/Update/FinalizationTask.h"

#include "Core/Platform/PlatformSupport.h"
#include "Resource/Update/Updater.h"

namespace Resource {

void FinalizationTask::start(Updater*)
{
}

void FinalizationTask::finish(Updater*)
{
}

bool FinalizationTask::run(Updater* updater)
{
    updater->getProgress()->set("Complete", 0, 0);
    quorel::plugin::PlatformSupport::keepScreenAndSave(false);
    return false;
}

} // namespace Resource
