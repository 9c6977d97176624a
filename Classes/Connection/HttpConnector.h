#pragma once

#include "Connection/QOXHttpConnection.h"

#include "engine/base/Ref.h"

class HttpResponseHandler;
class QOXHttpConnectionSubject;

// Drives one page request at a time for its layer: starts it (with the busy indicator when a reply
// is awaited), is polled by the layer while the layer is on stage, and hands the finished subject
// to its handler. Starting a request drops the one before, whose reply is then ignored.
//
// Lifetime. The handler is not retained: its owner clears it before it goes (ConnectableLayer does
// in its destructor). A connector that lets go of a subject marks it as no longer watched, so a
// reply still out reaches nobody; a connector that is destroyed lets go of its subject the same way.
// Main thread only.
class HttpConnector : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(HttpConnector)

    HttpConnector() = default;
    ~HttpConnector() override;

    // Always succeeds.
    virtual bool init();
    // Lets go of the current subject, then makes and keeps a new one; null when it cannot be made.
    virtual QOXHttpConnectionSubject* initSubject();
    // Lets go of the subject (it ignores its reply from now on) and forgets it.
    virtual void releaseSubject();
    virtual void startWatching() { _watching = true; }
    virtual void stopWatching() { _watching = false; }
    // One poll: a subject in a final phase (completed, notify transfer, failed) is handed over.
    virtual void watching();

    // A request whose reply is awaited: the busy indicator shows until the handler is done with it.
    void startBothDirection(const QOXHttpConnection::RequestParam& param);
    // A request whose reply nobody reads: no busy indicator; the subject stays in process.
    void startUnidirection(const QOXHttpConnection::RequestParam& param);
    // Sends the subject's request again, with the busy indicator; nothing for null.
    void retry(QOXHttpConnectionSubject* subject);
    // The poll the layer schedules.
    void update(float dt);
    // Hands the subject to the handler by its phase (see HttpResponseHandler).
    void finish(QOXHttpConnectionSubject* subject);

    QOXHttpConnectionSubject* getSubject() const { return _subject.get(); }
    HttpResponseHandler* getHandler() const { return _handler; }
    void setHandler(HttpResponseHandler* handler) { _handler = handler; }
    bool isWatching() const { return _watching; }

private:
    void handleResponse(QOXHttpConnectionSubject* subject);
    // The subject is done with: no longer watched, and the busy indicator it showed goes.
    void endRequest(QOXHttpConnectionSubject* subject);

    engine::RefPtr<QOXHttpConnectionSubject> _subject;
    HttpResponseHandler* _handler = nullptr;
    bool _watching = false;
    // Whether the current subject was started with the busy indicator.
    bool _subjectShowsIndicator = false;
};
