#pragma once

#include <memory>

class HttpConnector;

namespace Resource {

class Updater;

// One step of the resource update. The updater calls start once, then run once a frame until it
// returns false, then finish. The connection callbacks get the update page's finished requests
// while the task runs: true when the task handled the reply, false to let the page give its
// standard error reaction.
class IUpdateTask {
public:
    // Ends a task the list owns: a task that is also an engine object (the downloader calls it
    // back) gives up the list's reference, any other is deleted.
    struct Disposer {
        void operator()(IUpdateTask* task) const;
    };
    using Owned = std::unique_ptr<IUpdateTask, Disposer>;

    virtual ~IUpdateTask() = default;

    virtual void start(Updater* updater) = 0;
    virtual void finish(Updater* updater) = 0;
    // True while the task needs more frames.
    virtual bool run(Updater* updater) = 0;
    virtual bool onConnectionSuccess(Updater* updater, HttpConnector* connector);
    virtual bool onConnectionError(Updater* updater, HttpConnector* connector);
    // True while work of the task's own (not a request of the page's connector) has failed for
    // good and waits for the player: the page then shows its retry alert, whose retry calls retry.
    virtual bool needsRetry() const;
    virtual void retry(Updater* updater);
};

} // namespace Resource
