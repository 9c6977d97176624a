/*
 * Raises the shared progress by one per run call: number 2 gives a maximum of 200, and the 200th
 * call returns false.
 */
#include "Resource/Update/TestTask.h"

#include "Resource/Update/Updater.h"

namespace Resource {

void TestTask::start(Updater* updater)
{
    updater->getProgress()->set("TEST - " + std::to_string(_number), 0, _number * 100);
}

void TestTask::finish(Updater*)
{
}

bool TestTask::run(Updater* updater)
{
    UpdateProgress* progress = updater->getProgress();
    progress->setCurrent(progress->getCurrent() + 1);
    return progress->getCurrent() < progress->getMaximum();
}

} // namespace Resource
