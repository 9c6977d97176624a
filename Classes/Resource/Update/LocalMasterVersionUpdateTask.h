#pragma once

#include "Resource/Update/IUpdateTask.h"

#include <vector>

namespace Resource {

class LocalMasterTask;

// Stores the master version the table replies named: the last one that differs from the stored
// version wins. Only when every table was answered, so a version never claims tables that were
// not refreshed.
class LocalMasterVersionUpdateTask : public IUpdateTask {
public:
    // The tasks are not owned.
    explicit LocalMasterVersionUpdateTask(std::vector<LocalMasterTask*> tasks) : _tasks(std::move(tasks)) {}

    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;

private:
    std::vector<LocalMasterTask*> _tasks;
};

} // namespace Resource
