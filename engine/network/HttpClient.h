#pragma once

#include "engine/network/HttpRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// HTTP and HTTPS requests on libcurl. Transfers run on a small pool of worker threads (at most
// kMaxWorkers, started when requests wait); each reply is handed to its request's callback on the
// main thread through MainThread::post, so callers never see a worker thread.
//
// Security rules, always on:
// - TLS peer and host-name verification stay on; setCaBundlePath() chooses the trusted roots
//   (empty: libcurl's built-in default store).
// - Redirects are never followed; a 3xx reply is delivered as it is.
// - Every request has its own connection, so a request is never sent twice behind the caller's back.
// - Only http and https are spoken. A plain-http request is refused (failed reply, status -1, no
//   network traffic) when its host is the game-server host, or when no game-server host has been set,
//   since then any host may be the game server; other hosts may be reached over http. setAllowHttp(true)
//   lifts the rule for tests against plain loopback servers.
// - URLs (their query carries the login blob) and bodies are never logged; log lines name the tag and
//   the host only.
//
// Time-outs: the connect time-out bounds name resolution, the TCP connect and the TLS handshake.
// libcurl has no read time-out as such, so the "read" time-out is its low-speed rule: a transfer that
// moves less than one byte per second for that many seconds (a server that accepted the request and
// then went silent) is aborted. libcurl measures the speed over its last five seconds, so the bytes
// just sent can delay the abort by up to about five seconds. Both apply to requests sent after they
// are set. A read time-out of 0 turns the low-speed rule off; a connect time-out of 0 leaves
// libcurl's own bound of 300 seconds. Until set they are 30 seconds (connect) and 60 (read).
// The transfer time-out bounds the whole request, connection and reply included, so a server that
// drips a reply just fast enough for the low-speed rule is still given up on (0: no bound; until
// set kDefaultTransferTimeout). Such a request fails like any other that timed out.
//
// Reply size: a reply body is held in memory, so it has a cap (kDefaultMaxReplyBytes until set).
// A reply whose Content-Length is over the cap is refused before a byte of it is kept, and one that
// brings more than the cap is stopped there; either fails with its HTTP status kept, no body and an
// error text naming the cap: the caller cannot read it, and a resend that follows failed
// connections (status -1 or 5xx) never fetches it again.
//
// Threads: send() and the setters may be called from any thread; callbacks run on the main thread.
// A callback, with everything it captured, is never copied or destroyed on a worker: send() moves it
// out of the request, and it is destroyed on the main thread after its one call, or by shutdown. So a
// callback may hold engine objects, whose reference counts belong to the main thread.
// The client must be shut down and destroyed on the main thread: from then on nothing it sent is
// delivered, even a reply already queued, and the destructor aborts running transfers and joins its
// workers.
class HttpClient {
public:
    static constexpr std::size_t kMaxWorkers = 4;
    static constexpr int kDefaultTransferTimeout = 120;
    static constexpr std::size_t kDefaultMaxReplyBytes = 32 * 1024 * 1024;

    // The client the game's code shares. It is shut down at process exit.
    static HttpClient* getInstance();

    // Runs curl_global_init once for the process (the client calls it before its first worker starts).
    // Any other code that makes libcurl handles calls it first, since the global set-up is not safe to
    // race with other threads.
    static void initializeLibrary();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request. Every queued request gets exactly one reply on the main thread, unless the
    // client is shut down or destroyed first; a request that breaks the rules above gets a failed
    // reply with status -1. Returns false (and nothing will be delivered) only after shutdown().
    bool send(HttpRequest request);

    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;
    void setTimeoutForTransfer(int seconds);
    int getTimeoutForTransfer() const;
    // The most a reply body may hold, in bytes; for requests sent afterwards.
    void setMaxReplyBytes(std::size_t bytes);
    std::size_t getMaxReplyBytes() const;

    // A PEM file of trusted certificate authorities; empty for libcurl's default store.
    void setCaBundlePath(std::string path);
    std::string getCaBundlePath() const;

    // The game server's host name (no scheme, no port), compared without regard to case.
    void setGameServerHost(std::string host);
    std::string getGameServerHost() const;

    // Tests only: lets plain http reach any host.
    void setAllowHttp(bool allow);
    bool getAllowHttp() const;

    // Tests only: curl_multi_perform reports a failure for the requests sent afterwards.
    void setMultiPerformFaultForTests(bool fail);

    // Requests queued or in transfer (replies waiting on the main thread are not counted).
    std::size_t busyCount() const;

    // Blocks until no request is queued or in transfer, so every reply has been posted to the main
    // thread (the caller then runs them with MainThread::drain()). A request sent meanwhile by another
    // thread is waited for too.
    void drain();

    // Drops the queued requests, aborts the running transfers, joins the workers and discards every
    // reply not yet delivered, with its callback. The client refuses new requests afterwards.
    void shutdown();

private:
    class State;
    std::shared_ptr<State> _state;
};

} // namespace engine
