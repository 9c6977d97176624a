/*
 * Builds the update's tasks in running order, owns them and tracks the current one with an index.
 * The runner takes the task at the cursor and calls doneCurrent to move on; once the cursor
 * reaches the list's size, the list is completed and there is no current task.
 */
#include "Resource/Update/UpdateList.h"

#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/Update/CommandMasterConfig.h"
#include "Resource/Update/DownloadTargetMakingTask.h"
#include "Resource/Update/DownloadTask.h"
#include "Resource/Update/EquipmentMasterConfig.h"
#include "Resource/Update/FinalizationTask.h"
#include "Resource/Update/LayerSetUpTask.h"
#include "Resource/Update/LocalMasterTask.h"
#include "Resource/Update/LocalMasterVersionUpdateTask.h"
#include "Resource/Update/PreLoadTask.h"
#include "Resource/Update/ResetTask.h"
#include "Resource/Update/UnitMasterConfig.h"

namespace Resource {

UpdateList::UpdateList()
{
    listup();
    pointToHead(_tasks);
}

UpdateList::UpdateList(Tasks tasks) : _tasks(std::move(tasks))
{
    pointToHead(_tasks);
}

UpdateList::~UpdateList()
{
    clear();
}

void UpdateList::listup()
{
    clear();
    QOXStaticDataCollection* tables = QOXStaticDataCollection::sharedInstance();
    auto unit = std::make_unique<LocalMasterTask>(tables->getUnitMaster(), UnitMasterConfig());
    auto command = std::make_unique<LocalMasterTask>(tables->getCommandMaster(), CommandMasterConfig());
    auto equipment = std::make_unique<LocalMasterTask>(tables->getEquipmentMaster(), EquipmentMasterConfig());
    // Plain pointers are collected while the unique pointers still hold the tasks. After release
    // the list owns them at the same addresses, so the version task can go on reading them until
    // clear.
    std::vector<LocalMasterTask*> masterTasks{unit.get(), command.get(), equipment.get()};

    _tasks.emplace_back(new ResetTask());
    _tasks.emplace_back(new LayerSetUpTask());
    _tasks.emplace_back(new DownloadTargetMakingTask());
    _tasks.emplace_back(DownloadTask::create());
    _tasks.emplace_back(unit.release());
    _tasks.emplace_back(command.release());
    _tasks.emplace_back(equipment.release());
    // Has to follow the three table tasks, whose replies it reads as soon as it starts.
    _tasks.emplace_back(new LocalMasterVersionUpdateTask(std::move(masterTasks)));
    // Comes after the download and table steps, so the caches are refilled from the new files.
    _tasks.emplace_back(new PreLoadTask());
    _tasks.emplace_back(new FinalizationTask());
}

void UpdateList::pointToHead(Tasks&)
{
    _cursor = 0;
}

IUpdateTask* UpdateList::getTaskOrNull() const
{
    return isCompleted() ? nullptr : _tasks[_cursor].get();
}

IUpdateTask* UpdateList::getTask(std::size_t index) const
{
    return index < _tasks.size() ? _tasks[index].get() : nullptr;
}

void UpdateList::doneCurrent()
{
    // The cursor stops at the list's size, so further calls change nothing.
    if (!isCompleted()) {
        ++_cursor;
    }
}

void UpdateList::clear()
{
    _tasks.clear();
    _cursor = 0;
}

} // namespace Resource
