#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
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

namespace testsupport {

// The game server on loopback, for tests and for the host's embedded default: HTTPS on 127.0.0.1
// at a free port, with the certificate of a throw-away authority (TestCertificates), so clients
// verify it for real through caBundlePath().
//
// Paths are given without the leading "/" and without the query ("ver/cf"). Every request is
// recorded before it is answered. A route answers every method; an unknown path gets 404.
// Faults can be ordered for the next requests or for a path: a 5xx answer, a connection closed
// before any answer, or a stall (bounded by kMaxStall) after which the request is answered as usual.
// Destroying the server wakes stalled requests, closes their connections unanswered and stops at once.
//
// The server ignores SIGPIPE for the whole process: a client that goes away while its answer is
// being written must not end the program.
class LoopbackGameServer {
public:
    enum class Authority {
        Trusted, // TestCertificates::trusted(), the one clients are given
        Foreign, // TestCertificates::foreign(): verification fails for those clients
    };

    enum class FaultKind { ServerError, CloseWithoutAnswer, Stall };

    struct Fault {
        FaultKind kind = FaultKind::ServerError;
        int status = 503;                  // ServerError: the status sent
        std::chrono::milliseconds stall{}; // Stall: how long before the normal answer

        static Fault serverError(int status = 503) { return Fault{FaultKind::ServerError, status, {}}; }
        static Fault closeWithoutAnswer() { return Fault{FaultKind::CloseWithoutAnswer, 0, {}}; }
        static Fault stallFor(std::chrono::milliseconds duration) { return Fault{FaultKind::Stall, 0, duration}; }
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

    // A game-API reply: the body is the Base64 of jsonText, as the game server sends it.
    void setRoute(const std::string& path, std::string_view jsonText);
    // A body sent as it is (web pages, files), with extra header lines such as {"Set-Cookie", "a=1"}.
    void setRawRoute(const std::string& path, std::string body, std::string contentType = "text/html; charset=utf-8",
                     std::vector<std::pair<std::string, std::string>> headers = {});
    void removeRoute(const std::string& path);

    // The next count requests, whatever their path, meet the fault (after faults ordered earlier).
    void failNext(Fault fault, int count = 1);
    // Every request on the path meets the fault until clearFaults(); it wins over failNext().
    void failPath(const std::string& path, Fault fault);
    void clearFaults();

    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    void clearRequests();

private:
    struct Route {
        std::string body;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    void handle(const httplib::Request& request, httplib::Response& response, std::string body);
    std::optional<Fault> takeFault(const std::string& path);
    // False when the server began to stop during the stall.
    bool stall(std::chrono::milliseconds duration);

    Authority _authority = Authority::Trusted;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::map<std::string, Route> _routes;
    std::deque<Fault> _nextFaults;
    std::map<std::string, Fault> _pathFaults;
    std::vector<Request> _requests;
};

} // namespace testsupport
