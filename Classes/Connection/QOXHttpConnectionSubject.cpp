/*
 * Drives one page request through its phases. start() sends a copy of the parameter, and the reply
 * comes back through a callback that drops it when it is out of date. A live reply is
 * Base64-decoded into _responseData, parsed, and judged by its error_cd; the outcome is left as a
 * phase, sometimes with a message, for the page to poll. The start serial and the phase together
 * decide whether a reply still counts.
 */
#include "Connection/QOXHttpConnectionSubject.h"

#include "Connection/ReplyErrorCode.h"
#include "Core/Json/KWJSON.h"
#include "Core/Text/StringTranslator.h"

#include "engine/base/Base64.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXHttpConnectionSubject";
constexpr const char* kRetryKey = "ConnectionError_Retry";
constexpr const char* kRetryContactKey = "ConnectionError_Retry_Contact";

std::string text(const char* key)
{
    return StringTranslator::sharedInstance()->getString(key);
}

} // namespace

QOXHttpConnectionSubject::~QOXHttpConnectionSubject() = default;

bool QOXHttpConnectionSubject::init()
{
    standBy();
    return true;
}

void QOXHttpConnectionSubject::start(const QOXHttpConnection::RequestParam& param)
{
    QOXHttpConnection* request = QOXHttpConnection::create();
    if (request == nullptr) {
        failed();
        return;
    }
    // The callback captures this number by value. After two starts the first request holds 1 while
    // _startSerial is 2, so the first reply is dropped whichever order the two arrive in.
    unsigned serial = ++_startSerial;
    // The callback holds the subject, so a reply never meets a released one; it is let go with the
    // request once the reply has been handled.
    engine::RefPtr<QOXHttpConnectionSubject> self(this);
    request->setCallback(this, [self, serial](engine::HttpClient* client, const engine::HttpResponse* response) {
        // Both tests are needed: a new start changes the serial, while letting go of the subject
        // changes only the phase.
        if (self->_startSerial != serial || self->isPhase(PHASE_NOT_OBSERVE)) {
            engine::Log::debug(kTag, "a reply nobody waits for any more was ignored");
            return;
        }
        self->onFinished(client, response);
    });
    _requestParam = param;
    // httpConnectStart takes a non-const reference, so it gets its own copy and _requestParam
    // stays exactly what the page asked for.
    QOXHttpConnection::RequestParam sent = param;
    request->httpConnectStart(sent);
    inProcess();
}

void QOXHttpConnectionSubject::startByUnidirectional(const QOXHttpConnection::RequestParam& param)
{
    QOXHttpConnection* request = QOXHttpConnection::create();
    if (request == nullptr) {
        failed();
        return;
    }
    // No callback uses this number; raising it makes the reply of an earlier start() out of date.
    ++_startSerial;
    _requestParam = param;
    QOXHttpConnection::RequestParam sent = param;
    request->httpUnidirectionalConnectStart(sent);
    inProcess();
}

void QOXHttpConnectionSubject::onFinished(engine::HttpClient* client, const engine::HttpResponse* response)
{
    (void)client;
    setupWithResponseData(response);
}

void QOXHttpConnectionSubject::setupWithResponseData(const engine::HttpResponse* response)
{
    // No usable reply arrived, so the text is the plain retry one. A reply that arrived but cannot
    // be used gets the retry-and-contact text below.
    if (response == nullptr || !response->isSucceed()) {
        failWith(kRetryKey);
        return;
    }
    if (auto bytes = engine::Base64::decode(response->getResponseDataString())) {
        _responseData.assign(bytes->begin(), bytes->end());
    }
    KWJSON* json = getJson();
    // An empty object is refused here, before the error table: "{}" has no error_cd and
    // checkErrorCode would otherwise take it for a success.
    if (json == nullptr || !json->getJsonData() || json->getJsonData()->kind() != engine::JsonNode::Kind::Object ||
        json->getDataSize() == 0) {
        failWith(kRetryContactKey);
        return;
    }
    checkErrorCode(*json);
}

KWJSON* QOXHttpConnectionSubject::getJson() const
{
    // Passed as a C string, so the JSON text ends at the first zero byte of the decoded reply.
    return KWJSON::createWithJSONString(_responseData.c_str());
}

void QOXHttpConnectionSubject::addObserver(engine::Ref* observer)
{
    if (observer != nullptr) {
        _observer = observer;
    }
}

void QOXHttpConnectionSubject::removeObserver()
{
    _observer = nullptr;
    // The serial stays the same here, so this phase alone makes the callback ignore a reply still
    // on its way.
    notObserve();
}

// A pure lookup that changes no phase. Codes outside the listed ones fall to Retry even between
// two listed neighbours: 999994 gives Title, 999995 gives Retry. kUnreadable (-1) lands there too.
QOXHttpConnectionSubject::Reaction QOXHttpConnectionSubject::reactionForErrorCode(int errorCode)
{
    switch (errorCode) {
    case 0:
    case 100000:
        return Reaction::Success;
    case kErrorCodeNotifyTransfer:
        return Reaction::NotifyTransfer;
    case kErrorCodeVersion:
        return Reaction::VersionPage;
    case kErrorCodeMaintenance:
        return Reaction::Maintenance;
    case kErrorCodeStore:
        return Reaction::Store;
    case 300001:
    case 300002:
    case 300003:
        return Reaction::Fatal;
    case 999992:
    case 999993:
    case 999994:
    case 999997:
    case 999999:
        return Reaction::Title;
    default:
        return Reaction::Retry;
    }
}

void QOXHttpConnectionSubject::checkErrorCode(const KWJSON& json)
{
    // A reply without error_cd is a success; a present one goes through the table, and one that is
    // not a code (null, a text, a fraction...) is read as kUnreadable, which retries as unreadable.
    Reaction reaction = reactionForErrorCode(ReplyErrorCode::of(&json, 0));
    switch (reaction) {
    case Reaction::Success:
        completed();
        return;
    case Reaction::NotifyTransfer:
        notifyTransfer();
        return;
    case Reaction::VersionPage:
    case Reaction::Maintenance:
        // Only the phase changes for these two; no message is set.
        failed();
        return;
    case Reaction::Store:
        // The app's name goes in twice, once before each translated text, so both texts have to
        // read on from it.
        _message = std::string(kAppName) + text("Alert_LatestVersion") + kAppName + text("Alert_MoveToStore");
        failed();
        return;
    case Reaction::Fatal:
    case Reaction::Title:
    case Reaction::Retry:
        // The three share phase and message, so a page can tell them apart only by the reaction to
        // the code, not by the phase.
        failWith(kRetryContactKey);
        return;
    }
}

void QOXHttpConnectionSubject::failWith(const char* messageKey)
{
    // Set before the phase, so that PHASE_FAILED already comes with its own text.
    _message = text(messageKey);
    failed();
}

// Every phase change passes through here and is logged. No order is enforced: any phase may follow
// any other.
void QOXHttpConnectionSubject::setPhase(Phase phase)
{
    _phase = phase;
    engine::Log::debug(kTag, phaseName(phase));
}

const char* QOXHttpConnectionSubject::phaseName(int phase)
{
    switch (phase) {
    case PHASE_STANDBY:
        return "PHASE_STANDBY";
    case PHASE_IN_PROCESS:
        return "PHASE_IN_PROCESS";
    case PHASE_COMPLETED:
        return "PHASE_COMPLETED";
    case PHASE_NOTIFY_TRANSFER:
        return "PHASE_NOTIFY_TRANSFER";
    case PHASE_FAILED:
        return "PHASE_FAILED";
    case PHASE_NOT_OBSERVE:
        return "PHASE_NOT_OBSERVE";
    default:
        return "PHASE_NONE";
    }
}
