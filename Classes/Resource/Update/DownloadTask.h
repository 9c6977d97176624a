#pragma once

#include "Resource/Update/IUpdateTask.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

class Download;

namespace Resource {

class DownloadProgressReporter;

// Fetches and unpacks the archives of the kept download list, resuming after the ones a former
// run finished, then reports the new data version to the server ("ver/vdu"). The data version is
// stored only once the server has acknowledged it. When the downloader gives up on an archive
// after its own retries, the task waits for the player's retry (the page's retry alert), which
// carries on from the last archive unpacked. An engine object, so that the downloader can
// call it back; the downloader is cancelled when the task goes, so it never calls a task that is
// gone.
class DownloadTask : public engine::Ref, public IUpdateTask {
public:
    static constexpr const char* kVersionReportPath = "ver/vdu";

    // Made with one reference, which the list owns.
    static DownloadTask* create();
    ~DownloadTask() override;

    void start(Updater* updater) override;
    void finish(Updater* updater) override;
    bool run(Updater* updater) override;
    bool onConnectionSuccess(Updater* updater, HttpConnector* connector) override;
    bool onConnectionError(Updater* updater, HttpConnector* connector) override;
    // True once the downloader has given up, until the retry starts it again.
    bool needsRetry() const override;
    void retry(Updater* updater) override;

    // The downloader's callbacks.
    void onDownloaded(engine::Ref* url);
    void onComplete();

    Download* getDownloader() const { return _downloader.get(); }
    const std::vector<std::string>& getUrls() const { return _urls; }

private:
    DownloadTask();

    void reportProgress();

    bool _running = true;
    engine::RefPtr<Download> _downloader;
    std::vector<std::string> _urls;
    std::string _downloadedVersion;
    Updater* _updater = nullptr;
    std::unique_ptr<DownloadProgressReporter> _reporter;
};

} // namespace Resource
