/*
 * Supplies the defaults for simple tasks: replies count as handled and nothing needs a retry.
 */
#include "Resource/Update/IUpdateTask.h"

#include "engine/base/Ref.h"

namespace Resource {

void IUpdateTask::Disposer::operator()(IUpdateTask* task) const
{
    // Releasing instead of deleting respects references that others may still hold.
    if (auto* object = dynamic_cast<engine::Ref*>(task)) {
        object->release();
        return;
    }
    delete task;
}

bool IUpdateTask::onConnectionSuccess(Updater*, HttpConnector*)
{
    return true;
}

bool IUpdateTask::onConnectionError(Updater*, HttpConnector*)
{
    return true;
}

bool IUpdateTask::needsRetry() const
{
    return false;
}

void IUpdateTask::retry(Updater*)
{
}

} // namespace Resource
