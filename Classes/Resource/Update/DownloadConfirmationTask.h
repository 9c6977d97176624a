#pragma once

#include "Resource/Update/IUpdateTask.h"

namespace Resource {

// The version check ("ver/cf") as an update task; no list runs it.
class DownloadConfirmationTask : public IUpdateTask {
public:
    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
    bool onConnectionSuccess(Updater* updater, HttpConnector* connector) override;
    bool onConnectionError(Updater* updater, HttpConnector* connector) override;

private:
    bool _waiting = true;
};

} // namespace Resource
