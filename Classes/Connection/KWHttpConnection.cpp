/*
 * Turns post parameters and common fields into a request body, sends it and passes the final reply
 * to one callback. A start runs setupRequestParameter once, takes a reference on the object and
 * calls doHttpRequest; onHttpRequestCompleted then either resends, or calls back and returns the
 * reference. A request that cannot be sent leaves the same way through failLater, so the callback
 * hears of it too. The masking functions take the user and device ids out of text for the log.
 */
#include "Connection/KWHttpConnection.h"

#include "Connection/FormEncoding.h"
#include "Connection/ServerSettings.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Platform/PlatformSupport.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr const char* kTag = "KWHttpConnection";
constexpr const char* kLoginDataKey = "preRequestData";
constexpr const char* kDataVersionKey = "dataVersion";
constexpr const char* kDefaultDataVersion = "0.0.0";

// Every request alive, so that an owner going away can be forgotten by all of them.
std::vector<KWHttpConnection*>& liveConnections()
{
    static std::vector<KWHttpConnection*> connections;
    return connections;
}

// -1 is what onHttpRequestCompleted uses when there is no response object. A 503 is worth another
// try, while a 404 is final.
bool isResendStatus(long status)
{
    return status == -1 || (status >= 500 && status <= 599);
}

} // namespace

KWHttpConnection::KWHttpConnection()
{
    liveConnections().push_back(this);
}

KWHttpConnection::~KWHttpConnection()
{
    auto& connections = liveConnections();
    // The list holds plain pointers, so a destroyed connection must leave it before
    // cancelCallbacksFor walks it again.
    connections.erase(std::remove(connections.begin(), connections.end(), this), connections.end());
}

bool KWHttpConnection::init()
{
    return true;
}

void KWHttpConnection::setCallback(const void* owner, Callback callback)
{
    // Owner and callback are set or cleared together: an empty callback also forgets the owner.
    _callbackTarget = callback ? owner : nullptr;
    _callback = callback ? std::move(callback) : Callback();
}

// Forgets who receives the reply but does not stop the request; its completion still runs and
// returns the reference taken at the start.
void KWHttpConnection::cancel()
{
    _callbackTarget = nullptr;
    _callback = Callback();
}

void KWHttpConnection::cancelCallbacksFor(const void* owner)
{
    if (owner == nullptr) {
        return;
    }
    // Does not stop at the first match, since one owner may have several requests out. cancel()
    // leaves the list itself unchanged, so the loop stays valid.
    for (KWHttpConnection* connection : liveConnections()) {
        if (connection->_callbackTarget == owner) {
            connection->cancel();
        }
    }
}

bool KWHttpConnection::addPostParam(const std::string& key, const std::string& value)
{
    if (!FormEncoding::acceptKey(key, "post parameter")) {
        return false;
    }
    // A key added twice keeps the last value.
    _postParams[key] = value;
    return true;
}

void KWHttpConnection::httpConnectStart()
{
    httpConnect(0.0f);
}

void KWHttpConnection::httpConnect(float dt)
{
    (void)dt;
    _retryCount = 0;
    // Done here and not in doHttpRequest, which also runs for each resend and would append the
    // fields again.
    setupRequestParameter();
    // Held until the final reply of this start has been handled, so the caller need not keep it.
    retain();
    // Pairs the retain above with one release in onHttpRequestCompleted, however many resends lie
    // between them.
    ++_pendingStarts;
    doHttpRequest();
}

// A POST needs a body; a GET passes without one.
bool KWHttpConnection::validate() const
{
    return !(_httpRequestType == kRequestTypePost && _postData.empty());
}

void KWHttpConnection::setupRequestParameter()
{
    for (const auto& [key, value] : _postParams) {
        FormEncoding::appendField(_postData, key, value, !_postData.empty());
    }
    // A version already in the body wins over the stored one. The match is on the whole key, so
    // "ver_mst=" does not count as "ver".
    if (!FormEncoding::hasField(_postData, "ver")) {
        FormEncoding::appendField(_postData, "ver", dataVersion(), !_postData.empty());
    }
    if (!FormEncoding::hasField(_postData, "ver_mst")) {
        // The separator can be fixed here because "ver" is in the body by now.
        FormEncoding::appendField(_postData, "ver_mst", ResourcesManager::sharedManager()->getMasterVersion(), true);
    }
    // Sent even when the body already has its own "size": the server takes either, as they agree.
    appendFields(_postData, {{"type", std::to_string(quorel::plugin::PlatformSupport::getOSType())},
                             {"pfid", std::to_string(quorel::plugin::PlatformSupport::getPlatformId())}});
    std::string size = sizeClass();
    if (!size.empty()) {
        FormEncoding::appendField(_postData, "size", size, true);
    }
}

void KWHttpConnection::doHttpRequest()
{
    if (_refused || _url.empty()) {
        // Set for an empty URL as well, because this flag keeps onHttpRequestCompleted from
        // resending a request that can never go out.
        _refused = true;
        engine::Log::warning(kTag, "request '" + tagForLog() + "' not sent: it was refused");
        failLater("refused: the request has no safe game-server URL");
        return;
    }
    engine::HttpRequest request;
    request.setRequestType(static_cast<engine::HttpRequest::Type>(_httpRequestType));
    request.setUrl(_url);
    request.setTag(_tag);
    if (!_userData.empty()) {
        request.setUserData(_userData);
    }
    // Only a POST carries the body (and with it the login blob); a GET sends none at all.
    if (_httpRequestType == kRequestTypePost && !_postData.empty()) {
        request.setRequestData(_postData);
    }
    // The request holds a reference on itself while a reply is due, so `this` outlives the call.
    request.setResponseCallback([this](engine::HttpClient& client, const engine::HttpResponse& response) {
        onHttpRequestCompleted(&client, &response);
    });
    engine::Log::info(kTag, "send '" + tagForLog() + "' to " + pathForLog());
    if (!engine::HttpClient::getInstance()->send(std::move(request))) {
        // Not marked as refused, so the resend rule in onHttpRequestCompleted still applies to
        // this failure.
        failLater("the HTTP client is shut down");
    }
}

void KWHttpConnection::onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response)
{
    long status = response != nullptr ? response->getResponseCode() : -1;
    // _retryNum counts the resends, not the first send: with 2, a server that keeps answering 503
    // is asked three times and the third reply goes to the callback.
    if (!_refused && isResendStatus(status) && _retryCount < _retryNum) {
        ++_retryCount;
        engine::Log::info(kTag, "request '" + tagForLog() + "' answered " + std::to_string(status) + "; resend " +
                                    std::to_string(_retryCount) + " of " + std::to_string(_retryNum));
        doHttpRequest();
        // The callback is not told of a reply that leads to a resend, and the start's reference
        // stays held.
        return;
    }
    if (_callback) {
        // A copy, so that an owner cancelling (or going away) inside its callback cannot destroy the
        // callback while it runs.
        Callback callback = _callback;
        callback(client, response);
    }
    if (_pendingStarts > 0) {
        --_pendingStarts;
        // Comes last because it may destroy this object; no member may be touched after it.
        release();
    }
}

// Makes up a failed response with the request's type, tag and user data and posts it to the main
// thread, where it takes the ordinary completion path.
void KWHttpConnection::failLater(const std::string& why)
{
    engine::HttpRequest request;
    request.setRequestType(static_cast<engine::HttpRequest::Type>(_httpRequestType));
    request.setTag(_tag);
    request.setUserData(_userData);
    engine::HttpResponse failed(std::move(request));
    failed.setErrorBuffer(why);
    // The lambda holds a plain `this`; the reference taken in httpConnect keeps the object alive
    // until the completion has run.
    engine::MainThread::post(
        [this, failed = std::move(failed)] { onHttpRequestCompleted(engine::HttpClient::getInstance(), &failed); });
}

void KWHttpConnection::setRequestPath(const std::optional<std::string>& path)
{
    // A missing path and a path that makeApiUrl turns into an empty URL end alike: the request is
    // refused. It is still started, and doHttpRequest then reports the failure.
    _url = path ? ServerSettings::makeApiUrl(*path) : std::string();
    _refused = _url.empty();
}

void KWHttpConnection::startFixedRequest(const std::string& tag, const std::optional<std::string>& path,
                                         std::string leadingFields)
{
    _url.clear();
    // A reused object must not send the body of its previous request, since setupRequestParameter
    // only appends.
    _postData.clear();
    _tag = tag;
    _httpRequestType = kRequestTypePost;
    setRequestPath(path);
    _postData = std::move(leadingFields);
    // The qualified name runs this class's version even where a subclass has its own
    // httpConnectStart.
    KWHttpConnection::httpConnectStart();
}

// Gives no path for a bad segment; handed to setRequestPath, that becomes a refused request.
std::optional<std::string> KWHttpConnection::pathWithSegment(const std::string& path, const std::string& segment)
{
    if (!ServerSettings::isSafePathSegment(segment)) {
        engine::Log::warning(kTag, "refused a key that would change the request path of " + path);
        return std::nullopt;
    }
    return path + segment;
}

void KWHttpConnection::appendFields(std::string& body, Fields fields)
{
    for (const auto& [key, value] : fields) {
        // A field with a refused key is left out and the remaining ones are still appended.
        FormEncoding::appendField(body, key, value, !body.empty());
    }
}

std::string KWHttpConnection::pathForLog() const
{
    const std::string& root = ServerSettings::getGameServerUrl();
    std::string path = _url.rfind(root, 0) == 0 ? _url.substr(root.size()) : _url;
    return maskIdentifiers(path.substr(0, path.find('?')));
}

std::string KWHttpConnection::maskIdentifiers(const std::string& path)
{
    const std::string userId = engine::SecureStore::getInstance()->getStringForKey("userId");
    const std::string deviceId = quorel::plugin::PlatformSupport::getUniqueID();
    std::string masked;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string segment = path.substr(start, end - start);
        // Compares whole segments, so the id 12 leaves "123" alone. Without the empty check, an
        // empty id would put a star between the slashes of "//".
        const bool identifier = !segment.empty() && (segment == userId || segment == deviceId);
        masked += identifier ? std::string("*") : segment;
        if (end < path.size()) {
            masked += '/';
        }
        start = end + 1;
    }
    return masked;
}

namespace {

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
}

// Replaces every occurrence of `identifier` in `text` that no word character touches with "*".
std::string maskWhole(const std::string& text, const std::string& identifier)
{
    // find() matches an empty string at every position, which would scatter stars through the
    // text.
    if (identifier.empty()) {
        return text;
    }
    std::string masked;
    std::size_t from = 0;
    for (std::size_t at = text.find(identifier); at != std::string::npos; at = text.find(identifier, at + 1)) {
        const std::size_t end = at + identifier.size();
        // With the identifier "42", "user 42, 420" becomes "user *, 420": the second hit touches a
        // digit and stays.
        const bool alone =
            (at == 0 || !isWordCharacter(text[at - 1])) && (end == text.size() || !isWordCharacter(text[end]));
        // The search moves on by one character, so a hit may overlap one already masked; `from`
        // marks where unmasked text begins.
        if (!alone || at < from) {
            continue;
        }
        masked += text.substr(from, at - from) + "*";
        from = end;
    }
    return masked + text.substr(from);
}

} // namespace

std::string KWHttpConnection::maskIdentifiersInText(const std::string& text)
{
    const std::string userId = engine::SecureStore::getInstance()->getStringForKey("userId");
    const std::string deviceId = quorel::plugin::PlatformSupport::getUniqueID();
    return maskWhole(maskWhole(text, userId), deviceId);
}

// Cuts the tag at its first '?', so parameters after it stay out of the log; a tag without one is
// kept whole.
std::string KWHttpConnection::tagForLog() const
{
    return _tag.substr(0, _tag.find('?'));
}

std::string KWHttpConnection::loginDataField()
{
    std::string field;
    // No separator, as this field opens a body. An empty stored value still gives "ldata=".
    FormEncoding::appendField(field, "ldata", engine::SecureStore::getInstance()->getStringForKey(kLoginDataKey),
                              false);
    return field;
}

std::string KWHttpConnection::dataVersion()
{
    // Without the downloaded files a stored version would claim data the device does not have, so
    // the default is reported.
    if (!KWFileUtils::isDownloadFilesExist()) {
        return kDefaultDataVersion;
    }
    return engine::UserDefault::getInstance()->getStringForKey(kDataVersionKey, kDefaultDataVersion);
}

std::string KWHttpConnection::sizeClass()
{
    engine::String* directory = ResourcesManager::sharedManager()->resourceDirectoryName();
    return directory != nullptr ? sizeClassForDirectory(directory->getString()) : std::string();
}

// Matches exact names only; any other directory gives an empty string, and setupRequestParameter
// then adds no "size" field.
std::string KWHttpConnection::sizeClassForDirectory(std::string_view directoryName)
{
    if (directoryName == "resources-small") {
        return "s";
    }
    if (directoryName == "resources-large") {
        return "l";
    }
    if (directoryName == "resources-xlarge") {
        return "xl";
    }
    return std::string();
}
