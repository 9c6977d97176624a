#pragma once

#include "Connection/QOXHttpConnection.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

class KWJSON;

// One page request as the page sees it: its phase, the decoded reply text and the message to show
// when it failed. The request driver starts it and polls its phase; the global error_cd table
// decides the outcome of a reply (reactionForErrorCode).
//
// A reply reaches the subject only while it still waits for it: the request holds a reference on
// the subject until its reply has been handled, so a page that lets go of the subject early cannot
// leave the reply a released object; and once the watcher has let go (removeObserver or
// notObserve, phase 6), or the subject has been started again since, the old reply is ignored.
// Main thread only.
class QOXHttpConnectionSubject : public engine::Ref {
public:
    // The phases; their names are also the log labels.
    enum Phase : int {
        PHASE_NONE = 0, // made, not yet initialised
        PHASE_STANDBY = 1,
        PHASE_IN_PROCESS = 2,
        PHASE_COMPLETED = 3,
        PHASE_NOTIFY_TRANSFER = 4,
        PHASE_FAILED = 5,
        PHASE_NOT_OBSERVE = 6,
    };

    // What a failed or redirected reply asks of the page (the common reaction of the error table).
    enum class Reaction {
        Success,        // missing error_cd, 0, 100000: the page's success handler gets the reply
        NotifyTransfer, // 100002: follow the reply's "redirect"
        VersionPage,    // 1: the web scene at "/err/ver"
        Maintenance,    // 999998: the maintenance scene with the reply
        Store,          // 999996: alert to the store
        Fatal,          // 300001 to 300003: the page "err/fatal"
        Title,          // 999992 to 999994, 999997, 999999: alert back to the title
        Retry,          // any other value: retry alert
    };

    static constexpr int kErrorCodeVersion = 1;
    static constexpr int kErrorCodeNotifyTransfer = 100002;
    static constexpr int kErrorCodeStore = 999996;
    static constexpr int kErrorCodeMaintenance = 999998;
    // The app's name, around the texts of the store alert.
    static constexpr const char* kAppName = "DuskHollow";

    ENGINE_CREATE_FUNC(QOXHttpConnectionSubject)

    QOXHttpConnectionSubject() = default;
    ~QOXHttpConnectionSubject() override;

    // Enters PHASE_STANDBY; always succeeds.
    virtual bool init();
    virtual int getPhase() const { return _phase; }
    virtual std::string getMessage() const { return _message; }
    virtual QOXHttpConnection::RequestParam getRequestParam() const { return _requestParam; }
    virtual void setRequestParam(QOXHttpConnection::RequestParam param) { _requestParam = std::move(param); }

    // Sends the request with this subject as its owner and enters PHASE_IN_PROCESS; when the
    // request cannot be made, PHASE_FAILED with the message unchanged.
    void start(const QOXHttpConnection::RequestParam& param);
    // Sends it with no owner: the reply is never looked at, so the phase stays PHASE_IN_PROCESS.
    void startByUnidirectional(const QOXHttpConnection::RequestParam& param);

    // The reply of the request: setupWithResponseData.
    void onFinished(engine::HttpClient* client, const engine::HttpResponse* response);
    // Decodes and judges the reply (null: no reply).
    void setupWithResponseData(const engine::HttpResponse* response);

    bool isPhase(int phase) const { return _phase == phase; }
    // A new document parsed from the reply text each call (autoreleased); null when it does not parse.
    KWJSON* getJson() const;
    void getResponseData(std::string& out) const { out = _responseData; }

    // The watcher; a null one is ignored. Not retained.
    void addObserver(engine::Ref* observer);
    // Forgets the watcher and enters PHASE_NOT_OBSERVE: a reply still out is ignored.
    void removeObserver();
    engine::Ref* getObserver() const { return _observer; }

    void standBy() { setPhase(PHASE_STANDBY); }
    void inProcess() { setPhase(PHASE_IN_PROCESS); }
    void completed() { setPhase(PHASE_COMPLETED); }
    void notifyTransfer() { setPhase(PHASE_NOTIFY_TRANSFER); }
    void failed() { setPhase(PHASE_FAILED); }
    void notObserve() { setPhase(PHASE_NOT_OBSERVE); }

    // The error table: the reaction a present error_cd asks for (a missing one is Success).
    static Reaction reactionForErrorCode(int errorCode);
    // The phase's name ("PHASE_COMPLETED"); "PHASE_NONE" for 0 and unknown values.
    static const char* phaseName(int phase);

private:
    // The phase and message a parsed reply gives.
    void checkErrorCode(const KWJSON& json);
    void setPhase(Phase phase);
    void failWith(const char* messageKey);

    engine::Ref* _observer = nullptr;
    std::string _responseData;
    Phase _phase = PHASE_NONE;
    std::string _message;
    QOXHttpConnection::RequestParam _requestParam;
    // Counts starts, so that the reply of an earlier start is told from the current one.
    unsigned _startSerial = 0;
};
