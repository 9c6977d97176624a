#pragma once

#include "engine/network/HttpRequest.h"

#include <string>
#include <vector>

namespace engine {

// What came back for one HttpRequest, handed to its callback on the main thread.
class HttpResponse {
public:
    explicit HttpResponse(HttpRequest request) : _request(std::move(request)) {}

    const HttpRequest& getHttpRequest() const { return _request; }

    // The HTTP status of the reply, or -1 when no reply came (refused by the client's policy, no
    // connection, TLS failure, time-out, connection closed before a status line).
    long getResponseCode() const { return _responseCode; }

    // True only when the transfer completed and the status is 2xx. A 404 or a 503 has a status and a
    // body but is not a success.
    bool isSucceed() const { return _succeed; }

    // The body bytes as received (possibly partial when the transfer broke off).
    const std::vector<char>& getResponseData() const { return _data; }
    std::string getResponseDataString() const { return std::string(_data.begin(), _data.end()); }

    // Header lines of the final reply without their line ends, status line excluded.
    const std::vector<std::string>& getResponseHeaders() const { return _headers; }

    // Why the request failed, for logs and tests; empty on success. It never holds the URL's query
    // or the body.
    const std::string& getErrorBuffer() const { return _error; }

    void setResponseCode(long code) { _responseCode = code; }
    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setResponseHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    void setErrorBuffer(std::string error) { _error = std::move(error); }

private:
    HttpRequest _request;
    long _responseCode = -1;
    bool _succeed = false;
    std::vector<char> _data;
    std::vector<std::string> _headers;
    std::string _error;
};

} // namespace engine
