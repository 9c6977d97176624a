#pragma once

#include "Process/OrderProcessor.h"

#include <string>
#include <vector>

namespace engine {
class HttpClient;
class HttpResponse;
class Node;
} // namespace engine

// Fetches the stage's background pictures that are not on the device yet, one request per
// picture, and completes once every one of them is there. When downloads failed it offers, after
// the last one ended, to fetch the failed ones again. The battle's own set-up does not start it.
class DownloadResourceProcessor : public OrderProcessor {
public:
    static constexpr const char* PROCESS_START_BG = "start_bg";
    static constexpr const char* PROCESS_CONNECTING = "connecting";

    // One picture: where it is on the server (a path under the game-server root) and where it goes.
    struct TDownloadData {
        std::string resourcePath;
        std::string localPath;
    };

    ENGINE_CREATE_FUNC(DownloadResourceProcessor)
    ~DownloadResourceProcessor() override;

    // "start_bg" starts and is finished; any other key stays at stand-by, so the processor stays
    // incomplete until the downloads end in complete().
    void execute() override;
    virtual engine::Node* getDisplayTargetNode() { return _displayTargetNode; }
    // Where alerts are shown; not retained. Without one no alert is shown.
    void setDisplayTargetNode(engine::Node* node) { _displayTargetNode = node; }
    // Asks for every background layer (1 to 3) of the stage that is not on the device.
    void startBG();
    void download(const TDownloadData& data);
    void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);
    // The alert's button: every failed picture is asked for again.
    void retry(engine::Node* node);
    // Completes when nothing is under way and nothing failed.
    void checkComplete();
    void complete() { clearAll(); }
    bool isDownloading() const { return !_downloading.empty(); }
    bool isFailedToDownload() const { return !_failed.empty(); }
    const std::vector<TDownloadData>& getDownloading() const { return _downloading; }
    const std::vector<TDownloadData>& getFailed() const { return _failed; }

private:
    void handleSuccess(const engine::HttpResponse* response);
    void handleFailure(const engine::HttpResponse* response);
    // The download under way that the reply answers, taken out of the list; false when none is.
    bool takeDownloading(const engine::HttpResponse* response, TDownloadData& taken);
    // When nothing is under way and something failed: the retry alert.
    void alertIfFailedAndFinished();

    engine::Node* _displayTargetNode = nullptr;
    std::vector<TDownloadData> _downloading;
    std::vector<TDownloadData> _failed;
};
