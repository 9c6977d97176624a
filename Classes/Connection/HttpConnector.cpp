#include "Connection/HttpConnector.h"

#include "Connection/HttpResponseHandler.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Platform/Loading.h"

HttpConnector::~HttpConnector()
{
    releaseSubject();
}

bool HttpConnector::init()
{
    return true;
}

QOXHttpConnectionSubject* HttpConnector::initSubject()
{
    releaseSubject();
    _subject = QOXHttpConnectionSubject::create();
    return _subject.get();
}

void HttpConnector::releaseSubject()
{
    if (!_subject) {
        return;
    }
    // The request still out holds the subject; once it is no longer watched its reply is ignored.
    if (!_subject->isPhase(QOXHttpConnectionSubject::PHASE_NOT_OBSERVE)) {
        _subject->removeObserver();
    }
    _subject.reset();
    _subjectShowsIndicator = false;
}

void HttpConnector::startBothDirection(const QOXHttpConnection::RequestParam& param)
{
    QOXHttpConnectionSubject* subject = initSubject();
    if (subject == nullptr) {
        return;
    }
    Loading::show();
    _subjectShowsIndicator = true;
    subject->start(param);
    startWatching();
}

void HttpConnector::startUnidirection(const QOXHttpConnection::RequestParam& param)
{
    QOXHttpConnectionSubject* subject = initSubject();
    if (subject == nullptr) {
        return;
    }
    subject->startByUnidirectional(param);
    startWatching();
}

void HttpConnector::retry(QOXHttpConnectionSubject* subject)
{
    if (subject == nullptr) {
        return;
    }
    // A copy first: starting lets go of the current subject, which may be this one.
    QOXHttpConnection::RequestParam param = subject->getRequestParam();
    startBothDirection(param);
}

void HttpConnector::update(float)
{
    watching();
}

void HttpConnector::watching()
{
    if (!_watching) {
        return;
    }
    if (!_subject) {
        stopWatching();
        return;
    }
    if (_subject->isPhase(QOXHttpConnectionSubject::PHASE_COMPLETED) ||
        _subject->isPhase(QOXHttpConnectionSubject::PHASE_NOTIFY_TRANSFER) ||
        _subject->isPhase(QOXHttpConnectionSubject::PHASE_FAILED)) {
        stopWatching();
        finish(_subject.get());
    }
}

void HttpConnector::finish(QOXHttpConnectionSubject* subject)
{
    handleResponse(subject);
}

void HttpConnector::handleResponse(QOXHttpConnectionSubject* subject)
{
    if (subject == nullptr) {
        return;
    }
    // A handler may destroy its layer, and with it this connector and its subject, or start the
    // next request; both stay alive until the hand-over is over.
    engine::RefPtr<HttpConnector> keepConnector(this);
    engine::RefPtr<QOXHttpConnectionSubject> keepSubject(subject);
    if (_handler == nullptr) {
        endRequest(subject);
        return;
    }
    bool done = true;
    switch (subject->getPhase()) {
    case QOXHttpConnectionSubject::PHASE_COMPLETED:
        done = _handler->handleSuccess(this);
        break;
    case QOXHttpConnectionSubject::PHASE_NOTIFY_TRANSFER:
        done = _handler->handleNotifyTransfer(this);
        break;
    case QOXHttpConnectionSubject::PHASE_FAILED:
        done = _handler->handleError(this);
        break;
    default:
        return;
    }
    if (done) {
        endRequest(subject);
    }
}

void HttpConnector::endRequest(QOXHttpConnectionSubject* subject)
{
    subject->removeObserver();
    // A handler that sent the next request with the indicator meanwhile keeps it up for that one.
    const bool nextRequestShowsIndicator = _subject.get() != subject && _subject && _subjectShowsIndicator;
    if (!nextRequestShowsIndicator) {
        Loading::dismiss();
    }
}
