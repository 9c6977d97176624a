#pragma once

#include "Resource/Update/UpdateProgress.h"

#include <memory>

class HttpConnector;

namespace Resource {

class IUpdateTask;
class UpdateList;

// Runs the tasks of a list one after the other, stepping the running one once a frame. A task
// that ends in a frame lets the next one start in that same frame; the next one runs from the
// following frame on.
class Updater {
public:
    // The list is not owned; the progress counts its tasks.
    explicit Updater(UpdateList* list);
    ~Updater();
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    void start();
    void update();
    void stop();
    bool isRunning() const { return _running != nullptr; }
    // True without a list; otherwise once the list is through and no task runs.
    bool isCompleted() const;

    // Forwarded to the running task; true when none runs.
    bool onConnectionSuccess(HttpConnector* connector);
    bool onConnectionError(HttpConnector* connector);
    // The running task's; false when none runs.
    bool needsRetry() const;
    // The running task's retry, when it needs one.
    void retry();

    UpdateProgress* getProgress() const { return _progress.get(); }
    // The update page's connector, not owned.
    HttpConnector* getConnector() const { return _connector; }
    void setConnector(HttpConnector* connector) { _connector = connector; }
    UpdateList* getList() const { return _list; }

private:
    void doNext();
    void doneCurrent();

    UpdateList* _list = nullptr;
    IUpdateTask* _running = nullptr;
    std::unique_ptr<UpdateProgress> _progress;
    HttpConnector* _connector = nullptr;
};

} // namespace Resource
