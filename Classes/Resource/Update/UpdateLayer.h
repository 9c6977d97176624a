#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <memory>

namespace Resource {

class UpdateList;
class Updater;
class UpdateProgressLayer;

// The resource-update page (menu page 27): owns the task list and its runner, steps the runner
// every frame and hands its own request results to the running task first. During the update the
// HTTP read time-out is 60 seconds (archives and master tables are large); leaving the page puts
// back the time-out it found. A task whose own work has failed for good (the downloader gave up)
// gets the same retry alert as a failed request, and its retry starts that work again.
class UpdateLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 27;
    static constexpr int kReadTimeoutSeconds = 60;

    ENGINE_CREATE_FUNC(UpdateLayer)

    UpdateLayer();
    ~UpdateLayer() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    bool handleSuccess(HttpConnector* connector) override;
    bool handleError(HttpConnector* connector) override;
    // The running task's retry when it waits for one; the request's resend otherwise.
    void retryOnceFromNode(engine::Node* node) override;

    // Puts up the progress screen over the page.
    void setupProgressLayer();
    // Shows the finish confirmation.
    void finish();
    // The trace line of an archive download that gave up, before its retry alert opens.
    void traceDownloadFailure() const;

    Updater* getUpdater() const { return _updater.get(); }
    UpdateList* getList() const { return _list.get(); }
    UpdateProgressLayer* getProgressLayer() const { return _progressLayer.get(); }

    std::string getDumpClassName() const override { return "UpdateLayer"; }

private:
    int _savedReadTimeout = 20;
    std::unique_ptr<UpdateList> _list;
    std::unique_ptr<Updater> _updater;
    engine::RefPtr<UpdateProgressLayer> _progressLayer;
    bool _finished = false;
    // The retry alert for the running task's failure is up; one per failure.
    bool _taskRetryAsked = false;
};

} // namespace Resource
