#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// One request for HttpClient: method, URL, extra header lines, body, tag and user data. A plain
// value: the client keeps its own copy while the transfer runs and hands that copy back in the reply.
// The callback is not part of that copy: the client takes it out when the request is sent and keeps
// it on the main thread, so the reply's request has none.
class HttpRequest {
public:
    // The numbers are the ones the game stores: 0 GET, 1 POST, 4 not set. The client sends only GET
    // and POST; a request of any other type comes back as a failed reply without touching the network.
    enum class Type { Get = 0, Post = 1, Unknown = 4 };

    // Runs on the main thread, once per sent request, with the client that sent it.
    using Callback = std::function<void(HttpClient& client, const HttpResponse& response)>;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setUrl(std::string url) { _url = std::move(url); }
    const std::string& getUrl() const { return _url; }

    // Whole header lines such as "Accept: text/html".
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return _headers; }

    // The body of a POST, sent as application/x-www-form-urlencoded unless a header says otherwise.
    // A GET never sends it.
    void setRequestData(std::string body) { _body = std::move(body); }
    void setRequestData(const char* bytes, std::size_t size) { _body.assign(bytes, size); }
    const std::string& getRequestData() const { return _body; }

    void setTag(std::string tag) { _tag = std::move(tag); }
    const std::string& getTag() const { return _tag; }

    // Free text for the caller, carried through to the reply untouched.
    void setUserData(std::string userData) { _userData = std::move(userData); }
    const std::string& getUserData() const { return _userData; }

    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getResponseCallback() const { return _callback; }
    // Moves the callback out, leaving none.
    Callback takeResponseCallback() { return std::exchange(_callback, nullptr); }

private:
    Type _type = Type::Unknown;
    std::string _url;
    std::vector<std::string> _headers;
    std::string _body;
    std::string _tag;
    std::string _userData;
    Callback _callback;
};

} // namespace engine
