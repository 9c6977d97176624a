#pragma once

#include "Resource/Update/IUpdateTask.h"

namespace Resource {

// Asks the server ("ver/dup") which archives are missing. Code 1 is the normal answer when some
// are: its list is kept as "dl-list.txt"; code 0 (nothing to fetch) deletes an old list.
class DownloadTargetMakingTask : public IUpdateTask {
public:
    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
    bool onConnectionSuccess(Updater* updater, HttpConnector* connector) override;
    bool onConnectionError(Updater* updater, HttpConnector* connector) override;

    // The data version the requests send: the stored one, or "0.0.0" while the downloaded files
    // are missing.
    static std::string dataVersionToSend();

private:
    bool _waiting = true;
};

} // namespace Resource
