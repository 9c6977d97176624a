#pragma once

#include "Resource/Update/IUpdateTask.h"

namespace Resource {

// First step: keeps the screen on and drops every cache and the battle's temporary files, so nothing old is shown from
// them.
class ResetTask : public IUpdateTask {
public:
    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
};

} // namespace Resource
