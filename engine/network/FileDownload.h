#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// One HTTPS transfer whose body is written to a file, on a thread of its own (libcurl). The in-memory
// HttpClient holds whole replies in memory and hands them to the main thread; a resource archive is
// large and is wanted on disk, so it goes through this instead.
//
// Rules, always on: https only (any other scheme is refused before a thread starts), redirects are
// not followed, TLS peer and host-name verification stay on (the CA bundle of Settings, or libcurl's
// default store), an HTTP status other than 2xx (a redirect too) is a failure, no signals are used. The connect
// time-out bounds resolution, connect and handshake. An archive may take long, so there is no
// deadline on the whole transfer but one on its progress: the low-speed rule aborts a transfer that
// moves less than lowSpeedBytes a second on average for lowSpeedTime seconds (a server that went
// silent, or one that drips). The body may not pass maxBytes (the size the download list gives,
// else a cap): a reply announcing more is refused before its body comes, one bringing more is
// stopped there; either fails, and wasRefusedAsTooLarge() tells a retry not to fetch it again. URLs
// are never logged: log lines name the host only.
//
// The file is created private to the app (0600), replacing an old one; after a failure or a cancel it
// may hold part of the body, and the caller decides what to do with it.
//
// Where engine::NetworkModel is on, the progress and finish functions run on the main thread instead,
// at the times the model's link gives, and status() stays Running until the end is shown; cancel()
// and the destructor then drop what the model has not shown yet (start and cancel belong to the
// main thread there).
//
// Threads: start, cancel, join and the destructor belong to one owner thread. The progress and finish
// functions run on the transfer's thread and must only touch what outlives the transfer (the object
// joins its thread before it goes, so what the owner keeps beside it is safe). cancel() wakes a
// running transfer at once; the destructor cancels and joins.
class FileDownload {
public:
    enum class Status { Idle, Running, Succeeded, Failed, Cancelled };

    static constexpr std::int64_t kDefaultMaxBytes = 512LL * 1024 * 1024;

    struct Settings {
        int connectTimeout = 30;                  // seconds; 0: libcurl's own bound
        int lowSpeedTime = 60;                    // seconds below lowSpeedBytes a second; 0: no such rule
        long lowSpeedBytes = 256;                 // the least progress a second, on average
        std::string caBundlePath;                 // empty: libcurl's default store
        std::int64_t maxBytes = kDefaultMaxBytes; // the most the body may bring
    };

    // Bytes received so far and the expected total (0 while unknown).
    using ProgressFunction = std::function<void(std::int64_t received, std::int64_t total)>;
    // Called once at the end with Succeeded, Failed or Cancelled.
    using FinishFunction = std::function<void(Status)>;

    FileDownload() = default;
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    // Starts the transfer. False (nothing started, status unchanged, a log line) when one is still
    // running or not yet joined, or the URL is not an absolute https URL.
    bool start(const std::string& url, const std::string& filePath, const Settings& settings,
               ProgressFunction progress = {}, FinishFunction finish = {});
    // Asks a running transfer to stop; returns at once. Nothing when none runs.
    void cancel();
    // Waits for the transfer's thread to end (its finish function has then returned).
    void join();

    Status status() const { return _status.load(); }
    bool isRunning() const { return _status.load() == Status::Running; }
    // The HTTP status of the last transfer (0 without one). Read after join().
    long httpStatus() const { return _httpStatus; }
    // Why the last transfer failed, empty when it did not. Read after join().
    const std::string& errorText() const { return _errorText; }
    // Whether the last transfer failed because its body was over maxBytes; set before the finish
    // function runs, so it may be read once the status is no longer Running.
    bool wasRefusedAsTooLarge() const { return _tooLarge.load(); }

private:
    // modelNumber: the transfer's number in the network model, 0 when it is not modelled.
    void run(std::string url, std::string filePath, Settings settings, ProgressFunction progress, FinishFunction finish,
             std::uint64_t modelNumber);
    // Drops this transfer's record in the network model, so it never calls back.
    void closeModelled();

    std::thread _thread;
    std::atomic<Status> _status = Status::Idle;
    std::atomic<bool> _cancelled = false;
    std::atomic<bool> _tooLarge = false;
    // Guards _multi, which cancel() wakes while the transfer's thread may be giving it up.
    std::mutex _mutex;
    void* _multi = nullptr;
    long _httpStatus = 0;
    std::string _errorText;
    // Where the network is modelled: the transfer's number there (0 otherwise) and how the worker
    // saw it end, shown by the model when its time comes.
    std::uint64_t _modelNumber = 0;
    Status _modelledOutcome = Status::Idle;
};

} // namespace engine
