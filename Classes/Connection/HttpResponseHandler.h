#pragma once

class HttpConnector;

// The page side of a finished request: the connector hands its subject over by its phase. True
// means done (the connector lets go of the subject and dismisses the busy indicator); false means
// keep both as they are (a handler that changes the scene leaves the indicator to the next scene).
class HttpResponseHandler {
public:
    virtual ~HttpResponseHandler() = default;

    virtual bool handleSuccess(HttpConnector* connector) = 0;
    virtual bool handleNotifyTransfer(HttpConnector* connector) = 0;
    virtual bool handleError(HttpConnector* connector) = 0;
};
