#pragma once

#include "Resource/Update/IUpdateTask.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Resource {

// The fixed list of update tasks and a cursor that only moves forward.
class UpdateList {
public:
    using Tasks = std::vector<std::unique_ptr<IUpdateTask, IUpdateTask::Disposer>>;

    // Fills the list (listup) and points at its head.
    UpdateList();
    // For a given list of tasks (tests and debug screens).
    explicit UpdateList(Tasks tasks);
    ~UpdateList();
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    // The update's tasks, in their order.
    void listup();
    void pointToHead(Tasks& tasks);
    int getCount() const { return static_cast<int>(_tasks.size()); }
    bool isCompleted() const { return _cursor >= _tasks.size(); }
    // The task at the cursor; null when completed.
    IUpdateTask* getTaskOrNull() const;
    IUpdateTask* getTask(std::size_t index) const;
    // Advances the cursor unless completed.
    void doneCurrent();
    void clear();

private:
    Tasks _tasks;
    std::size_t _cursor = 0;
};

} // namespace Resource
