#pragma once

#include "Connection/ConnectableLayer.h"

#include <string>

// An invisible layer that exists for one request: nobody keeps it, so between connectionBefore()
// and connectionAfter() it keeps itself alive and sits in the running scene, and it removes itself
// after a successful reply. After a failure it stays, so its retry alert can send again.
//
// A layer whose scene goes for good (it is cleaned up) gives its own reference back with it, so a
// request that never got its reply does not keep it alive for the rest of the run.
class DisposableConnectionLayer : public ConnectableLayer {
public:
    ENGINE_CREATE_FUNC(DisposableConnectionLayer)

    DisposableConnectionLayer() = default;
    ~DisposableConnectionLayer() override = default;

    // Keeps the layer alive (once, however often it is called) and, when it has no parent, adds it
    // to the running scene.
    void connectionBefore();
    // Gives the kept reference back (autoreleased); nothing when none is kept.
    void connectionAfter();
    bool isKeptAlive() const { return _keptAlive; }

    // The base's, then connectionAfter() and the layer leaves its parent.
    bool handleSuccess(HttpConnector* connector) override;
    // The base's, then connectionAfter().
    bool handleNotifyTransfer(HttpConnector* connector) override;
    // The base's only: the layer stays for the retry.
    bool handleError(HttpConnector* connector) override;

    void cleanup() override;

protected:
    // connectionBefore(), then the page request of the path, post data and tag, reply awaited.
    void startKeptConnection(const char* path, std::string postData, const char* tag);

private:
    bool _keptAlive = false;
};
