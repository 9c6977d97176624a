#include "server/LoopbackGameServer.h"

#include "server/FixtureSet.h"
#include "server/LoopbackCertificates.h"
#include "server/ResourcePack.h"

#include "engine/base/Base64.h"
#include "engine/platform/Log.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <memory>

namespace server {
namespace {

constexpr const char* kLogTag = "LoopbackGameServer";
// The size classes' folders of archive URLs: one set of archives serves them all.
constexpr const char* kSizeFolders[] = {"s", "l", "xl"};

const LoopbackCertificates& certificatesFor(LoopbackGameServer::Authority authority)
{
    return authority == LoopbackGameServer::Authority::Foreign ? LoopbackCertificates::foreign()
                                                               : LoopbackCertificates::trusted();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The game server's reading of a form field: "+" is a plain "+" (Base64 values arrive as they are),
// and only the escapes the client writes inside a field ("%25", "%26", "%23" and the control
// characters "%00" to "%1F" and "%7F", either case) become their bytes; any other "%" stays as it
// stands.
std::string formDecode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            auto byte = static_cast<unsigned char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            if (byte == '%' || byte == '&' || byte == '#' || byte < 0x20 || byte == 0x7F) {
                out += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> parseForm(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> fields;
    while (!text.empty()) {
        std::size_t end = text.find('&');
        std::string_view pair = text.substr(0, end);
        if (!pair.empty()) {
            std::size_t equals = pair.find('=');
            std::string_view key = pair.substr(0, equals);
            std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
            fields.emplace_back(formDecode(key), formDecode(value));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return fields;
}

std::optional<std::string> firstValue(const std::vector<std::pair<std::string, std::string>>& fields,
                                      std::string_view name)
{
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimSlash(const std::string& path)
{
    return !path.empty() && path.front() == '/' ? path.substr(1) : path;
}

// Ends the TCP connection under the request without a byte of answer. httplib's own attempt to
// write the answer afterwards fails quietly (SIGPIPE is ignored) and it closes the socket.
void closeConnection(const httplib::Request& request)
{
    int socket = request.ssl != nullptr ? SSL_get_fd(request.ssl) : -1;
    if (socket >= 0) {
        ::shutdown(socket, SHUT_RDWR);
    }
}

} // namespace

std::optional<std::string> LoopbackGameServer::Request::field(std::string_view name) const
{
    return firstValue(fields, name);
}

std::optional<std::string> LoopbackGameServer::Request::queryField(std::string_view name) const
{
    return firstValue(queryFields, name);
}

std::string LoopbackGameServer::Request::header(std::string_view lowerCaseName) const
{
    auto found = headers.find(std::string(lowerCaseName));
    return found == headers.end() ? std::string() : found->second;
}

LoopbackGameServer::LoopbackGameServer(Authority authority) : _authority(authority)
{
    static const bool sigpipeIgnored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)sigpipeIgnored;

    const LoopbackCertificates& certificates = certificatesFor(authority);
    if (!certificates.isValid()) {
        engine::Log::error(kLogTag, "no certificates, not started");
        return;
    }
    _server = std::make_unique<httplib::SSLServer>([&certificates](SSL_CTX& context) {
        return SSL_CTX_use_certificate(&context, certificates.serverCertificate()) == 1 &&
               SSL_CTX_use_PrivateKey(&context, certificates.serverKey()) == 1 &&
               SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) == 1;
    });
    if (!_server->is_valid()) {
        engine::Log::error(kLogTag, "TLS set-up failed, not started");
        _server.reset();
        return;
    }
    // Short keep-alive so that an idle client connection cannot hold up stopping for long.
    _server->set_keep_alive_timeout(1);
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response, request.body);
    });
    // Reading the body ourselves keeps httplib's 8 KiB limit on form bodies out of the way.
    _server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        handle(request, response, std::move(body));
    });

    int port = _server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        engine::Log::error(kLogTag, "could not bind a loopback port, not started");
        _server.reset();
        return;
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so wait for it (briefly) before handing out the port.
    for (int turn = 0; turn < 5000 && !_server->is_running(); ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _port = port;
}

LoopbackGameServer::~LoopbackGameServer()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _stopped.notify_all();
    if (_server) {
        _server->stop();
    }
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string LoopbackGameServer::url() const
{
    return "https://127.0.0.1:" + std::to_string(_port) + "/";
}

std::string LoopbackGameServer::caBundlePath() const
{
    return certificatesFor(_authority).caBundlePath();
}

void LoopbackGameServer::setRoute(const std::string& path, std::string_view jsonText)
{
    setRawRoute(path, engine::Base64::encode(jsonText), FixtureSet::kApiContentType);
}

void LoopbackGameServer::setRawRoute(const std::string& path, std::string body, std::string contentType,
                                     std::vector<std::pair<std::string, std::string>> headers)
{
    // A test that sets a path's answer means it for every request, so it replaces the routes a
    // fixture set gave the path for single methods.
    addRoute("", path, Route{std::move(body), std::move(contentType), std::move(headers)}, true);
}

void LoopbackGameServer::addRoute(const std::string& method, const std::string& path, Route route,
                                  bool replaceOtherMethods)
{
    std::string key = trimSlash(path);
    std::lock_guard<std::mutex> lock(_mutex);
    bool prefix = !key.empty() && key.back() == '*';
    if (prefix) {
        key.pop_back();
    }
    MethodRoutes& routes = (prefix ? _prefixRoutes : _routes)[key];
    if (replaceOtherMethods) {
        routes.clear();
    }
    routes[method] = std::move(route);
}

void LoopbackGameServer::removeRoute(const std::string& path)
{
    std::string key = trimSlash(path);
    std::lock_guard<std::mutex> lock(_mutex);
    if (!key.empty() && key.back() == '*') {
        key.pop_back();
        _prefixRoutes.erase(key);
        return;
    }
    _routes.erase(key);
}

bool LoopbackGameServer::loadFixtures(const std::string& manifestPath, std::string& error)
{
    std::optional<FixtureSet> set = FixtureSet::load(manifestPath, error);
    if (!set) {
        engine::Log::error(kLogTag, "fixture set not loaded");
        return false;
    }
    addFixtures(*set);
    return true;
}

void LoopbackGameServer::addFixtures(const FixtureSet& set)
{
    for (const FixtureSet::Route& route : set.routes()) {
        addRoute(route.method, route.path, Route{route.body, route.contentType, {}}, false);
    }
}

std::optional<LoopbackGameServer::Route> LoopbackGameServer::findRoute(const std::string& method,
                                                                       const std::string& path) const
{
    auto pick = [&method](const MethodRoutes& routes) -> std::optional<Route> {
        auto own = routes.find(method);
        if (own != routes.end()) {
            return own->second;
        }
        auto any = routes.find("");
        return any != routes.end() ? std::optional<Route>(any->second) : std::nullopt;
    };
    auto exact = _routes.find(path);
    if (exact != _routes.end()) {
        if (auto route = pick(exact->second)) {
            return route;
        }
    }
    // Longest prefix first: the map is sorted, so walk it backwards from the path itself.
    for (auto it = _prefixRoutes.upper_bound(path); it != _prefixRoutes.begin();) {
        --it;
        if (path.compare(0, it->first.size(), it->first) != 0) {
            continue;
        }
        if (auto route = pick(it->second)) {
            return route;
        }
    }
    return std::nullopt;
}

void LoopbackGameServer::setRequestObserver(RequestObserver observer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _observer = std::move(observer);
}

void LoopbackGameServer::failNext(Fault fault, int count)
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (int i = 0; i < count; ++i) {
        _nextFaults.push_back(fault);
    }
}

void LoopbackGameServer::failPath(const std::string& path, Fault fault)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _pathFaults[trimSlash(path)] = fault;
}

void LoopbackGameServer::clearFaults()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _nextFaults.clear();
    _pathFaults.clear();
}

std::vector<std::pair<std::string, std::string>> LoopbackGameServer::parseFormFields(std::string_view text)
{
    return parseForm(text);
}

std::vector<LoopbackGameServer::Request> LoopbackGameServer::requests() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

std::optional<LoopbackGameServer::Request> LoopbackGameServer::lastRequest(std::string_view path) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto last = std::find_if(_requests.rbegin(), _requests.rend(),
                             [path](const Request& request) { return request.path == path; });
    if (last == _requests.rend()) {
        return std::nullopt;
    }
    return *last;
}

std::size_t LoopbackGameServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests.size();
}

void LoopbackGameServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _requests.clear();
    _peakInFlight = _inFlight;
}

std::size_t LoopbackGameServer::peakRequestsInFlight() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _peakInFlight;
}

bool LoopbackGameServer::serveResourcePack(const std::string& folder, const std::string& version, std::string& error)
{
    std::optional<ResourcePack> pack = ResourcePack::build(folder, version, error);
    if (!pack) {
        engine::Log::error(kLogTag, "resource pack not served");
        return false;
    }
    auto served = std::make_shared<const ResourcePack>(std::move(*pack));
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_pack) {
            for (const char* size : kSizeFolders) {
                for (const ResourcePack::Archive& archive : _pack->archives()) {
                    _routes.erase(std::string(kArchiveFolder) + _pack->version() + "/" + size + "/" + archive.name);
                }
            }
        }
        _pack = served;
    }
    for (const char* size : kSizeFolders) {
        for (const ResourcePack::Archive& archive : served->archives()) {
            addRoute("", std::string(kArchiveFolder) + served->version() + "/" + size + "/" + archive.name,
                     Route{archive.bytes, "application/zip", {}}, true);
        }
    }
    return true;
}

std::optional<LoopbackGameServer::Route> LoopbackGameServer::packRoute(const Request& request) const
{
    if (!_pack || (request.path != "ver/dup" && request.path != "ver/cf" && request.path != "ver/vdu")) {
        return std::nullopt;
    }
    std::string clientVersion = request.field("ver").value_or("");
    std::string json;
    if (request.path == "ver/vdu") {
        json = clientVersion == _pack->version() ? "{\"error_cd\":100000}" : "{\"error_cd\":999992}";
    } else if (request.path == "ver/cf" && clientVersion == _pack->version()) {
        return std::nullopt;
    } else {
        json = _pack->listJson(clientVersion, url() + kArchiveFolder);
    }
    return Route{engine::Base64::encode(json), FixtureSet::kApiContentType, {}};
}

std::optional<LoopbackGameServer::Fault> LoopbackGameServer::takeFault(const std::string& path)
{
    auto onPath = _pathFaults.find(path);
    if (onPath != _pathFaults.end()) {
        return onPath->second;
    }
    if (_nextFaults.empty()) {
        return std::nullopt;
    }
    Fault fault = _nextFaults.front();
    _nextFaults.pop_front();
    return fault;
}

bool LoopbackGameServer::stall(std::chrono::milliseconds duration)
{
    auto bounded = std::min<std::chrono::milliseconds>(duration, kMaxStall);
    std::unique_lock<std::mutex> lock(_mutex);
    return !_stopped.wait_for(lock, bounded, [this] { return _stopping; });
}

int LoopbackGameServer::drip(httplib::Response& response, const Route& route, std::chrono::milliseconds interval)
{
    response.status = 200;
    for (const auto& [name, value] : route.headers) {
        response.set_header(name, value);
    }
    // Runs after the handler, on the connection's thread; false ends the connection.
    auto body = std::make_shared<std::string>(route.body);
    response.set_content_provider(body->size(), route.contentType,
                                  [this, body, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset > 0 && !stall(interval)) {
                                          return false;
                                      }
                                      if (!sink.write(body->data() + offset, 1)) {
                                          return false;
                                      }
                                      ++_streamedBytes;
                                      return true;
                                  });
    return response.status;
}

int LoopbackGameServer::flood(httplib::Response& response, std::size_t bytes, bool withLength)
{
    static const std::string chunk(256 * 1024, 'x');
    response.status = 200;
    auto send = [this, bytes](std::size_t offset, httplib::DataSink& sink) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) {
                return false;
            }
        }
        const std::size_t length = std::min(chunk.size(), bytes - offset);
        if (!sink.write(chunk.data(), length)) {
            return false;
        }
        _streamedBytes += length;
        return true;
    };
    if (withLength) {
        response.set_content_provider(
            bytes, "text/plain",
            [send](std::size_t offset, std::size_t, httplib::DataSink& sink) { return send(offset, sink); });
        return response.status;
    }
    response.set_chunked_content_provider("text/plain", [send, bytes](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= bytes) {
            sink.done();
            return true;
        }
        return send(offset, sink);
    });
    return response.status;
}

void LoopbackGameServer::handle(const httplib::Request& request, httplib::Response& response, std::string body)
{
    Request record;
    record.method = request.method;
    std::size_t question = request.target.find('?');
    record.path = trimSlash(request.target.substr(0, question));
    record.query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
    record.queryFields = parseForm(record.query);
    for (const auto& [name, value] : request.headers) {
        record.headers[lowerCase(name)] = value;
    }
    if (record.header("content-type").rfind("application/x-www-form-urlencoded", 0) == 0) {
        record.fields = parseForm(body);
    }
    record.body = std::move(body);

    std::optional<Fault> fault;
    std::optional<Route> route;
    RequestObserver observer;
    Request seen;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        fault = takeFault(record.path);
        route = findRoute(record.method, record.path);
        if (std::optional<Route> fromPack = packRoute(record)) {
            route = std::move(fromPack);
        }
        _peakInFlight = std::max(_peakInFlight, ++_inFlight);
        observer = _observer;
        if (observer) {
            seen = record;
        }
        _requests.push_back(std::move(record));
    }
    int status = answer(request, response, fault, route);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        --_inFlight;
    }
    if (observer) {
        observer(seen, status);
    }
}

int LoopbackGameServer::answer(const httplib::Request& request, httplib::Response& response,
                               const std::optional<Fault>& fault, const std::optional<Route>& route)
{
    if (fault && fault->kind == FaultKind::ServerError) {
        response.status = fault->status;
        response.set_content("server error", "text/plain");
        return response.status;
    }
    if (fault && fault->kind == FaultKind::CloseWithoutAnswer) {
        closeConnection(request);
        return 0;
    }
    if (fault && fault->kind == FaultKind::Stall && !stall(fault->stall)) {
        closeConnection(request);
        return 0;
    }
    if (fault && fault->kind == FaultKind::Flood) {
        return flood(response, fault->bytes, fault->withLength);
    }
    if (!route) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return response.status;
    }
    if (fault && fault->kind == FaultKind::Drip) {
        return drip(response, *route, fault->stall);
    }
    response.status = 200;
    for (const auto& [name, value] : route->headers) {
        response.set_header(name, value);
    }
    response.set_content(route->body, route->contentType);
    return response.status;
}

} // namespace server
