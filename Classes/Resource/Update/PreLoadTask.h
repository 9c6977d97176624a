#pragma once

#include "Resource/Update/IUpdateTask.h"

namespace Resource {

// Loads again what the menus need from the new resources: sheets, sound maps, attack types.
class PreLoadTask : public IUpdateTask {
public:
    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
};

} // namespace Resource
