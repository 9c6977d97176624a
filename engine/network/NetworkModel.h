#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace engine {

// A modelled network link for runs whose frames are counted rather than timed (the fixed-step
// host). Off by default: then replies and download progress reach the main thread whenever the
// real transfer gets there, as on a phone.
//
// When enabled, every HTTP reply and every file transfer's progress and end are handed to the main
// thread at the frame time the link gives (a fixed latency, then the bytes at a fixed bandwidth),
// measured on the engine's Clock from the moment the transfer was started. A real transfer that
// is quicker waits for its time; one that is slower is waited for, up to a limit of wall time, by
// handOverDue(). So the frame at which the game sees a reply depends only on what was sent and on
// the reply's size, never on the machine's speed. HTTP replies are handed over in the order their
// requests were sent; file transfers each run on the link by themselves.
//
// Threads: the transfers' starts, handOverDue(), enable/disable and the observer belong to the
// main thread; the workers report arrivals and progress from their own threads.
class NetworkModel {
public:
    struct Link {
        double latencySeconds = 0.05;
        double bytesPerSecond = 8.0e6; // 0: no bound
    };

    // What a hand-over was, for a trace: the request's method and URL, the body it posted and the
    // HTTP status of the answer (0 or below: none came).
    struct HandOver {
        std::string method;
        std::string url;
        std::string body;
        long status = 0;
    };
    using Observer = std::function<void(const HandOver&)>;

    using TransferProgress = std::function<void(std::int64_t received, std::int64_t total)>;
    using TransferEnd = std::function<void()>;

    static NetworkModel& shared();

    // Transfers started from now on follow the link. lateLimit bounds how long handOverDue() waits
    // for one real transfer that is later than its modelled time.
    void enable(Link link, std::chrono::milliseconds lateLimit);
    // For frames timed by the wall clock: nothing is held back or waited for, but replies are
    // still handed over on the main thread in send order, from handOverDue(), and observed.
    void enableInRealTime();
    // Back to real timing; every transfer not handed over yet is dropped with its functions.
    void disable();
    bool isEnabled() const;
    // Enabled with a link (not in real time): frames are counted, not timed, so other work a
    // frame hands to a worker (an unpack, say) is awaited there rather than raced.
    bool isPacing() const;
    Link link() const;

    // Called on the main thread with each hand-over, before the game sees it.
    void setObserver(Observer observer);

    // An HTTP request was sent (main thread): returns its number, 0 while the model is off.
    std::uint64_t openReply(HandOver request);
    // Its real reply came (any thread), with the body's size and the status; deliver gives it to
    // the game and runs on the main thread when the modelled time has come.
    void replyArrived(std::uint64_t number, std::size_t bytes, long status, std::function<void()> deliver);

    // A file transfer started (its owner's thread): returns its number, 0 while the model is off.
    // progress and end run on the main thread, from handOverDue().
    std::uint64_t openTransfer(HandOver request, TransferProgress progress, TransferEnd end);
    // What the real transfer has received so far (any thread); total 0 while unknown.
    void transferProgress(std::uint64_t number, std::int64_t received, std::int64_t total);
    // The real transfer ended (any thread) with that many bytes received and that HTTP status.
    void transferEnded(std::uint64_t number, std::int64_t received, long status);
    // The owner gave the transfer up (cancel, destruction): its functions are never called again.
    void closeTransfer(std::uint64_t number);

    // Main thread, once before each frame, with the Clock at the frame's time: hands over every
    // reply and transfer report whose modelled time has come, waiting for real transfers that are
    // late. False when one was still missing after the late limit; late then names it
    // ("POST https://host/path").
    bool handOverDue(std::string& late);

    // Transfers started and not handed over whole yet.
    std::size_t pendingCount() const;

private:
    struct Reply {
        HandOver request;
        double sentAt = 0.0;
        bool arrived = false;
        std::size_t bytes = 0;
        std::function<void()> deliver;
    };
    struct Transfer {
        HandOver request;
        double startedAt = 0.0;
        TransferProgress progress;
        TransferEnd end;
        // Reported by the worker.
        std::int64_t received = 0;
        std::int64_t total = 0;
        bool ended = false;
        // What the main thread was last shown.
        std::int64_t shown = -1;
    };

    // With the lock held: the bytes the link has carried by `now` for a transfer started at
    // `since`; -1 while its latency lasts.
    std::int64_t carried(double since, double now) const;
    // With the lock held: waits until ready() holds or the late limit passes. False on the limit.
    bool waitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready);
    bool handOverReplies(double now, std::string& late);
    bool handOverTransfers(double now, std::string& late);
    static std::string describe(const HandOver& request);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _enabled = false;
    bool _waits = true;
    Link _link;
    std::chrono::milliseconds _lateLimit{30000};
    Observer _observer;
    std::uint64_t _nextNumber = 0;
    std::map<std::uint64_t, Reply> _replies;
    std::map<std::uint64_t, Transfer> _transfers;
};

} // namespace engine
