#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace server {

class FixtureSet;
class ResourcePack;

// The game server on loopback, for tests and for the host's embedded default: HTTPS on 127.0.0.1
// at a free port, with the certificate of a throw-away authority (LoopbackCertificates), so clients
// verify it for real through caBundlePath().
//
// Paths are given without the leading "/" and without the query ("ver/cf"); a path ending in "*"
// routes every path that starts with what comes before it, the longest such prefix winning, and an
// exact path wins over any prefix. Every request is recorded before it is answered. A route set in
// code answers every method; a fixture set (loadFixtures) may name one. A request no route answers
// gets 404.
// Faults can be ordered for the next requests or for a path: a 5xx answer, a connection closed
// before any answer, a stall (bounded by kMaxStall) after which the request is answered as usual,
// a drip (the route's answer, one byte of its body per interval, for as long as the client waits)
// or a flood (a 200 answer of that many bytes, made as it is sent, announced by Content-Length or
// sent in chunks). Destroying the server wakes stalled and dripping requests, closes their
// connections and stops at once.
//
// The server ignores SIGPIPE for the whole process: a client that goes away while its answer is
// being written must not end the program.
class LoopbackGameServer {
public:
    enum class Authority {
        Trusted, // LoopbackCertificates::trusted(), the one clients are given
        Foreign, // LoopbackCertificates::foreign(): verification fails for those clients
    };

    enum class FaultKind { ServerError, CloseWithoutAnswer, Stall, Drip, Flood };

    struct Fault {
        FaultKind kind = FaultKind::ServerError;
        int status = 503;                  // ServerError: the status sent
        std::chrono::milliseconds stall{}; // Stall: how long before the normal answer; Drip: between bytes
        std::size_t bytes = 0;             // Flood: the body's size
        bool withLength = true;            // Flood: announced by Content-Length, else chunked

        static Fault serverError(int status = 503) { return Fault{FaultKind::ServerError, status, {}}; }
        static Fault closeWithoutAnswer() { return Fault{FaultKind::CloseWithoutAnswer, 0, {}}; }
        static Fault stallFor(std::chrono::milliseconds duration) { return Fault{FaultKind::Stall, 0, duration}; }
        static Fault drip(std::chrono::milliseconds interval) { return Fault{FaultKind::Drip, 0, interval}; }
        static Fault flood(std::size_t bytes, bool withLength = true)
        {
            return Fault{FaultKind::Flood, 0, {}, bytes, withLength};
        }
    };

    static constexpr std::chrono::seconds kMaxStall{30};

    // One request as the server saw it.
    struct Request {
        std::string method;
        std::string path;  // no leading "/", no query
        std::string query; // raw, without "?"
        std::string body;  // raw bytes
        // Form fields of an application/x-www-form-urlencoded body and of the query, in order, read
        // as the game server reads them: "+" stays "+", and only the escapes "%25", "%26", "%23" and
        // those of control characters are decoded (any other "%" stays as it stands).
        std::vector<std::pair<std::string, std::string>> fields;
        std::vector<std::pair<std::string, std::string>> queryFields;
        std::map<std::string, std::string> headers; // names in lower case

        // The first value of a body field, or nothing.
        std::optional<std::string> field(std::string_view name) const;
        std::optional<std::string> queryField(std::string_view name) const;
        // The header's value, or empty.
        std::string header(std::string_view lowerCaseName) const;
    };

    // Starts serving; isRunning() tells whether that worked (a failure is logged).
    explicit LoopbackGameServer(Authority authority = Authority::Trusted);
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    bool isRunning() const { return _port > 0; }
    int port() const { return _port; }
    // "https://127.0.0.1:PORT/", the game-server root.
    std::string url() const;
    std::string host() const { return "127.0.0.1"; }
    // The PEM file of the authority that signed this server's certificate.
    std::string caBundlePath() const;

    // A game-API reply: the body is the Base64 of jsonText, as the game server sends it. Like
    // setRawRoute, it answers every method and replaces the path's routes for single methods.
    void setRoute(const std::string& path, std::string_view jsonText);
    // A body sent as it is (web pages, files), with extra header lines such as {"Set-Cookie", "a=1"}.
    void setRawRoute(const std::string& path, std::string body, std::string contentType = "text/html; charset=utf-8",
                     std::vector<std::pair<std::string, std::string>> headers = {});
    // Removes the path's routes, for every method.
    void removeRoute(const std::string& path);
    // Adds the routes of the fixture set whose manifest is at manifestPath (see FixtureSet), over
    // the routes there are. False, with the reason in error and no route changed, when the set
    // does not read.
    bool loadFixtures(const std::string& manifestPath, std::string& error);
    // The same for a set already read: each of its routes replaces the route of its method and path.
    void addFixtures(const FixtureSet& set);

    // Serves the resource pack made from folder (ResourcePack) as data version `version`: each
    // archive at "data/VERSION/SIZE/NAME" for the size folders "s", "l" and "xl"; "ver/dup" answers
    // the download list for the posted "ver" (error_cd 0 when it is the pack's version, else 1 with
    // "host" = url() + "data/" and "versions"); "ver/cf" answers that same list while the posted
    // "ver" is not the pack's version, and its ordinary route otherwise; "ver/vdu" answers error_cd
    // 100000 when the posted "ver" is the pack's version, else 999992. Replaces a pack served before.
    // False, with the reason in error and nothing changed, when the pack cannot be made.
    bool serveResourcePack(const std::string& folder, const std::string& version, std::string& error);
    // "data/": where the archive paths hang from, below the root.
    static constexpr const char* kArchiveFolder = "data/";

    // The next count requests, whatever their path, meet the fault (after faults ordered earlier).
    void failNext(Fault fault, int count = 1);
    // Every request on the path meets the fault until clearFaults(); it wins over failNext().
    void failPath(const std::string& path, Fault fault);
    void clearFaults();

    // A form body or a query read as Request::fields are read.
    static std::vector<std::pair<std::string, std::string>> parseFormFields(std::string_view text);

    std::vector<Request> requests() const;
    // The latest recorded request on the path, or nothing; copies that one alone, for callers
    // that poll while a wait lasts.
    std::optional<Request> lastRequest(std::string_view path) const;
    std::size_t requestCount() const;
    // Forgets the recorded requests and the peak below.
    void clearRequests();
    // The most requests that were being answered at one time (a stall included).
    std::size_t peakRequestsInFlight() const;
    // The body bytes the drips and floods have handed to their connections so far (a client that
    // stops reading stops them).
    std::size_t streamedBytes() const { return _streamedBytes.load(); }

    // Told of every request once it has been answered: the status sent, or 0 when the connection
    // was closed without an answer. Called on the server's own threads, several at once when
    // requests overlap; it must not call back into the server. Empty for none.
    using RequestObserver = std::function<void(const Request& request, int status)>;
    void setRequestObserver(RequestObserver observer);

private:
    struct Route {
        std::string body;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    // A path's routes by method; "" answers every method.
    using MethodRoutes = std::map<std::string, Route>;

    void addRoute(const std::string& method, const std::string& path, Route route, bool replaceOtherMethods);
    // The route for the request, with the lock held.
    std::optional<Route> findRoute(const std::string& method, const std::string& path) const;
    // The resource pack's answer to the request, when it has one; with the lock held.
    std::optional<Route> packRoute(const Request& request) const;
    void handle(const httplib::Request& request, httplib::Response& response, std::string body);
    // Sends the fault's or the route's answer (404 without a route); returns the status, 0 when the
    // connection was closed unanswered.
    int answer(const httplib::Request& request, httplib::Response& response, const std::optional<Fault>& fault,
               const std::optional<Route>& route);
    std::optional<Fault> takeFault(const std::string& path);
    // False when the server began to stop during the stall.
    bool stall(std::chrono::milliseconds duration);
    // The answers of the streaming faults.
    int drip(httplib::Response& response, const Route& route, std::chrono::milliseconds interval);
    int flood(httplib::Response& response, std::size_t bytes, bool withLength);

    Authority _authority = Authority::Trusted;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::map<std::string, MethodRoutes> _routes;
    // By prefix (the path without its "*").
    std::map<std::string, MethodRoutes> _prefixRoutes;
    RequestObserver _observer;
    std::deque<Fault> _nextFaults;
    std::map<std::string, Fault> _pathFaults;
    std::vector<Request> _requests;
    std::shared_ptr<const ResourcePack> _pack;
    std::size_t _inFlight = 0;
    std::size_t _peakInFlight = 0;
    std::atomic<std::size_t> _streamedBytes = 0;
};

} // namespace server
