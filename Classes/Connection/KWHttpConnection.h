#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

// One request to the game server: it adds the common fields to the body, sends it through the
// engine's shared HTTP client, sends it again on a missing response or a 5xx status while resends
// are left, and hands the engine's reply to its owner's callback on the main thread.
//
// Body. The body is built in wire form (FormEncoding): after the request's own fields come the post
// parameters in ascending key order, then "ver" (the data version) and "ver_mst" (the master
// version) unless a field of exactly that key is already there, then "type", "pfid" and the size
// class ("s", "l" or "xl" of the resource directory; nothing for another directory), always.
//
// Where it goes. The URL is always the game-server root (ServerSettings) followed by an API path;
// the login blob is read from engine::SecureStore and written only into the body, which goes only
// with POST. Log lines name the tag (without any query) and the path; never the body or a query.
//
// Refused requests. A request whose path is refused (see ServerSettings::isSafeApiPath and, for
// hand-over keys, isSafePathSegment), or that has no root to go to, sends nothing: it fails into
// its callback as a failed reply (status -1, not succeeded, error text beginning "refused"), on the
// main thread like any reply and never from inside the start call, and is not resent.
//
// Lifetime. Starting the request takes a reference on itself, dropped once its final reply has been
// handed over, so callers need not keep it: create, configure and start it in one go.
//
// Owners. The callback target is not retained, so an owner that can go away while a reply is out
// calls KWHttpConnection::cancelCallbacksFor(this) from its destructor (and from onExit when a reply
// must not reach it off stage), with the same pointer it created the request with. From then on no
// request calls it: the reply still arrives and releases the request, but reaches nobody. An owner
// that keeps the request may call cancel() on it instead.
//
// Main thread only.
class KWHttpConnection : public engine::Ref {
public:
    // The owner's callback: the engine client and its reply (never null when called by a request).
    using Callback = std::function<void(engine::HttpClient* client, const engine::HttpResponse* response)>;
    // A member function of the owner's class or of one of its bases.
    template <class Owner> using Selector = void (Owner::*)(engine::HttpClient*, const engine::HttpResponse*);

    // The engine's request types as the game stores them.
    static constexpr int kRequestTypeGet = 0;
    static constexpr int kRequestTypePost = 1;
    static constexpr int kRequestTypeUnknown = 4;

    // Autoreleased; null when it cannot be made.
    static KWHttpConnection* create() { return engine::createWithInit<KWHttpConnection>(); }
    template <class Target, class Owner>
    static KWHttpConnection* createWithCallback(Target* target, Selector<Owner> selector)
    {
        return withCallback(create(), target, selector);
    }

    KWHttpConnection();
    ~KWHttpConnection() override;

    virtual bool init();

    // Calls `selector` on `target` with the reply; a null target or selector sets no callback.
    template <class Target, class Owner> void bindCallback(Target* target, Selector<Owner> selector)
    {
        static_assert(std::is_base_of_v<Owner, Target>, "the callback must be a member of the target's class");
        if (target == nullptr || selector == nullptr) {
            setCallback(nullptr, Callback());
            return;
        }
        setCallback(target, [target, selector](engine::HttpClient* client, const engine::HttpResponse* response) {
            (target->*selector)(client, response);
        });
    }
    // A callback known by its owner pointer, so that cancelCallbacksFor(owner) can forget it.
    void setCallback(const void* owner, Callback callback);
    // Forgets the owner's callback; the reply, when it comes, reaches nobody.
    void cancel();
    // cancel() on every request whose callback belongs to the owner.
    static void cancelCallbacksFor(const void* owner);

    // The path as a log line may show it: a segment that is the stored user id or the device's
    // unique id (a report or lookup may carry either in its path) becomes "*".
    static std::string maskIdentifiers(const std::string& path);
    // The same identifiers hidden in a free text (a label's, in a tree dump): each occurrence that
    // stands alone, not inside a longer word or number, becomes "*".
    static std::string maskIdentifiersInText(const std::string& text);

    // Stores the pair (a later value of a key replaces the earlier one); a key that could not name
    // one field is refused with a log line (false).
    bool addPostParam(const std::string& key, const std::string& value);
    void setUserData(const std::string& text) { _userData = text; }
    // How often a reply with no response or a 5xx status is answered by sending again.
    void setRetryNum(int count) { _retryNum = count < 0 ? 0 : count; }

    // Runs httpConnect(0).
    virtual void httpConnectStart();
    // Resets the resend count, adds the common fields and sends.
    virtual void httpConnect(float dt);
    // False only for a POST with an empty body.
    virtual bool validate() const;
    // The resend rule, then the owner's callback (whatever the status), then the request drops the
    // reference it took when it was started.
    virtual void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);

    const std::string& getUrl() const { return _url; }
    const std::string& getPostData() const { return _postData; }
    const std::string& getTag() const { return _tag; }
    const std::string& getUserData() const { return _userData; }
    int getHttpRequestType() const { return _httpRequestType; }
    int getRetryNum() const { return _retryNum; }
    int getRetryCount() const { return _retryCount; }

    // "ldata=" and the stored login blob (empty when none), in wire form.
    static std::string loginDataField();
    // The stored "dataVersion" (default "0.0.0"); "0.0.0" whenever the downloaded resource files
    // are missing.
    static std::string dataVersion();
    // The size class of the resource directory now chosen (sizeClassForDirectory); "" without one.
    static std::string sizeClass();
    // "s" for "resources-small", "l" for "resources-large", "xl" for "resources-xlarge", "" otherwise.
    static std::string sizeClassForDirectory(std::string_view directoryName);

protected:
    using Fields = std::initializer_list<std::pair<const char*, std::string>>;

    template <class Request, class Target, class Owner>
    static Request* withCallback(Request* request, Target* target, Selector<Owner> selector)
    {
        if (request != nullptr) {
            request->bindCallback(target, selector);
        }
        return request;
    }

    // The common fields of every request, appended to _postData.
    void setupRequestParameter();
    // Sends _url and _postData as they stand (a refused or URL-less request fails instead).
    void doHttpRequest();
    // _url = the game-server root + path; a path that is refused (or none) makes the request refused.
    void setRequestPath(const std::optional<std::string>& path);
    // The start of a fixed request: clears the URL and body, sets the tag, POST, the URL of the path
    // and the leading fields, then httpConnectStart().
    void startFixedRequest(const std::string& tag, const std::optional<std::string>& path, std::string leadingFields);
    // The path followed by the segment; nothing (with a log line) when the segment is not safe.
    static std::optional<std::string> pathWithSegment(const std::string& path, const std::string& segment);
    // Appends each pair as a field, after an "&" when the body is not empty.
    static void appendFields(std::string& body, Fields fields);

    std::string _url;
    std::map<std::string, std::string> _postParams;
    std::string _postData;
    const void* _callbackTarget = nullptr;
    Callback _callback;
    int _httpRequestType = kRequestTypeUnknown;
    std::string _tag;
    std::string _userData;
    int _retryNum = 0;
    int _retryCount = 0;

private:
    // Hands a failed reply to onHttpRequestCompleted on the main thread.
    void failLater(const std::string& why);
    // The URL's path under the root without its query, for log lines.
    std::string pathForLog() const;
    std::string tagForLog() const;

    bool _refused = false;
    // Starts whose final reply has not been handled; each holds one reference on this request.
    int _pendingStarts = 0;
};

// The conventional create functions of a request class, so that createWithCallback gives the
// class itself.
#define KW_HTTP_CONNECTION_CREATE_FUNCS(Type)                                                                          \
    static Type* create()                                                                                              \
    {                                                                                                                  \
        return ::engine::createWithInit<Type>();                                                                       \
    }                                                                                                                  \
    template <class Target, class Owner>                                                                               \
    static Type* createWithCallback(Target* target, ::KWHttpConnection::Selector<Owner> selector)                      \
    {                                                                                                                  \
        return withCallback(create(), target, selector);                                                               \
    }
