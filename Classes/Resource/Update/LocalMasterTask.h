#pragma once

#include "Resource/Update/IUpdateTask.h"
#include "Resource/Update/LocalMasterConfig.h"

#include "engine/base/Ref.h"

#include <string>

class KWJSON;
class LocalMasterData;

namespace Resource {

// Refreshes one local master table: asks the server for the records modified since the table's
// last-modified mark, applies them one a frame and saves the table once, at the end.
//
// A failed request does not end the task: the page's standard reaction (a retry alert) resends it,
// and the task waits for a reply. So the table is never saved as if refreshed when it was not, and
// the master version is not taken from a table that was not refreshed.
class LocalMasterTask : public IUpdateTask {
public:
    // The table is not owned.
    LocalMasterTask(LocalMasterData* table, LocalMasterConfig config);
    ~LocalMasterTask() override;

    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
    bool onConnectionSuccess(Updater* updater, HttpConnector* connector) override;
    bool onConnectionError(Updater* updater, HttpConnector* connector) override;

    // The reply's "ver"; empty until a reply came.
    const std::string& getMasterVersion() const { return _masterVersion; }
    // Whether the table's request was answered.
    bool isReplied() const { return _replied; }
    const LocalMasterConfig& getConfig() const { return _config; }

private:
    void save();

    bool _connecting = false;
    bool _replied = false;
    LocalMasterData* _table = nullptr;
    LocalMasterConfig _config;
    // The received records, a JSON array; null until a reply.
    engine::RefPtr<KWJSON> _records;
    int _nextIndex = 0;
    std::string _lastModified;
    std::string _masterVersion;
};

} // namespace Resource
