#pragma once

#include "Resource/Update/IUpdateTask.h"

namespace Resource {

// Puts up the update page's progress screen.
class LayerSetUpTask : public IUpdateTask {
public:
    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
};

} // namespace Resource
