/*
 * Settles the master version once, entirely in start, from the results the table tasks kept; run
 * has nothing left to do. Those tasks must therefore come earlier in the list and still be alive
 * here.
 */
#include "Resource/Update/LocalMasterVersionUpdateTask.h"

#include "Resource/ResourcesManager.h"
#include "Resource/Update/LocalMasterTask.h"
#include "Resource/Update/Updater.h"

#include "engine/platform/Log.h"

namespace Resource {

void LocalMasterVersionUpdateTask::start(Updater* updater)
{
    updater->getProgress()->set("Finish update", 1, 1);
    ResourcesManager* resources = ResourcesManager::sharedManager();
    const std::string stored = resources->getMasterVersion();
    std::string candidate = stored;
    for (const LocalMasterTask* task : _tasks) {
        if (task == nullptr || !task->isReplied()) {
            engine::Log::warning("LocalMasterVersionUpdateTask",
                                 "a master table was not refreshed; the version stays " + stored);
            return;
        }
        const std::string& version = task->getMasterVersion();
        // With "5" stored, replies of "5", "6" and "5" give "6": a reply that repeats the stored
        // version does not undo an earlier, different one.
        if (!version.empty() && version != stored) {
            candidate = version;
        }
    }
    resources->setMasterVersion(candidate);
}

void LocalMasterVersionUpdateTask::finish(Updater*)
{
}

bool LocalMasterVersionUpdateTask::run(Updater*)
{
    return false;
}

} // namespace Resource
