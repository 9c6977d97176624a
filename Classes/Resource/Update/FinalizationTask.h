#pragma once

#include "Resource/Update/IUpdateTask.h"

namespace Resource {

// Last step: lets the screen sleep again.
class FinalizationTask : public IUpdateTask {
public:
    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
};

} // namespace Resource
