#include "engine/network/NetworkModel.h"

#include "engine/platform/Clock.h"
#include "engine/platform/MainThread.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

} // namespace

NetworkModel& NetworkModel::shared()
{
    static NetworkModel model;
    return model;
}

void NetworkModel::enable(Link link, std::chrono::milliseconds lateLimit)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _enabled = true;
    _waits = true;
    _link = link;
    _lateLimit = lateLimit;
}

void NetworkModel::enableInRealTime()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _enabled = true;
    _waits = false;
    _link = Link{0.0, 0.0};
}

void NetworkModel::disable()
{
    std::map<std::uint64_t, Reply> replies;
    std::map<std::uint64_t, Transfer> transfers;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _enabled = false;
        replies.swap(_replies);
        transfers.swap(_transfers);
    }
    // Their functions go here, on the main thread, outside the lock.
}

bool NetworkModel::isEnabled() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _enabled;
}

bool NetworkModel::isPacing() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _enabled && _waits;
}

NetworkModel::Link NetworkModel::link() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _link;
}

void NetworkModel::setObserver(Observer observer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _observer = std::move(observer);
}

std::uint64_t NetworkModel::openReply(HandOver request)
{
    const double now = Clock::nowSeconds();
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_enabled) {
        return 0;
    }
    const std::uint64_t number = ++_nextNumber;
    Reply& reply = _replies[number];
    reply.request = std::move(request);
    reply.sentAt = now;
    return number;
}

void NetworkModel::replyArrived(std::uint64_t number, std::size_t bytes, long status, std::function<void()> deliver)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto found = _replies.find(number);
        if (found != _replies.end()) {
            found->second.arrived = true;
            found->second.bytes = bytes;
            found->second.request.status = status;
            found->second.deliver = std::move(deliver);
            _changed.notify_all();
            return;
        }
    }
    // The model was turned off meanwhile: the reply goes as it would have without it.
    MainThread::post(std::move(deliver));
}

std::uint64_t NetworkModel::openTransfer(HandOver request, TransferProgress progress, TransferEnd end)
{
    const double now = Clock::nowSeconds();
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_enabled) {
        return 0;
    }
    const std::uint64_t number = ++_nextNumber;
    Transfer& transfer = _transfers[number];
    transfer.request = std::move(request);
    transfer.startedAt = now;
    transfer.progress = std::move(progress);
    transfer.end = std::move(end);
    return number;
}

void NetworkModel::transferProgress(std::uint64_t number, std::int64_t received, std::int64_t total)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _transfers.find(number);
    if (found == _transfers.end() || found->second.ended) {
        return;
    }
    found->second.received = std::max(found->second.received, received);
    if (total > 0) {
        found->second.total = total;
    }
    _changed.notify_all();
}

void NetworkModel::transferEnded(std::uint64_t number, std::int64_t received, long status)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _transfers.find(number);
    if (found == _transfers.end()) {
        return;
    }
    found->second.received = received;
    found->second.ended = true;
    found->second.request.status = status;
    _changed.notify_all();
}

void NetworkModel::closeTransfer(std::uint64_t number)
{
    Transfer dropped;
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _transfers.find(number);
    if (found != _transfers.end()) {
        dropped = std::move(found->second);
        _transfers.erase(found);
    }
}

std::size_t NetworkModel::pendingCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _replies.size() + _transfers.size();
}

std::int64_t NetworkModel::carried(double since, double now) const
{
    // In whole microseconds, as the frame clock keeps time: the difference of two readings near
    // today's epoch seconds is then exact, and a time the link gives that lands on a frame's time
    // counts as come in every run.
    const long long sending = std::llround(now * 1e6) - std::llround(since * 1e6) -
                              std::llround(_link.latencySeconds * 1e6);
    if (sending < 0) {
        return -1;
    }
    if (_link.bytesPerSecond <= 0.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    const double bytes = std::floor(static_cast<double>(sending) * _link.bytesPerSecond / 1e6);
    return bytes >= 9.0e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(bytes);
}

bool NetworkModel::waitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready)
{
    return _changed.wait_for(lock, _lateLimit, ready);
}

std::string NetworkModel::describe(const HandOver& request)
{
    // The query holds the login blob: only the method and the URL up to it.
    return request.method + " " + request.url.substr(0, request.url.find('?'));
}

bool NetworkModel::handOverDue(std::string& late)
{
    if (!isEnabled()) {
        return true;
    }
    const double now = Clock::nowSeconds();
    return handOverReplies(now, late) && handOverTransfers(now, late);
}

bool NetworkModel::handOverReplies(double now, std::string& late)
{
    for (;;) {
        std::function<void()> deliver;
        HandOver seen;
        Observer observer;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            if (_replies.empty()) {
                return true;
            }
            // In send order: a later reply never overtakes an earlier one.
            auto first = _replies.begin();
            Reply& reply = first->second;
            if (!reply.arrived) {
                if (!_waits || carried(reply.sentAt, now) < 0) {
                    return true;
                }
                const std::uint64_t number = first->first;
                auto came = [this, number] {
                    auto found = _replies.find(number);
                    return found == _replies.end() || found->second.arrived;
                };
                if (!waitFor(lock, came)) {
                    late = describe(reply.request);
                    return false;
                }
                // Disabled while waiting: nothing is left to hand over.
                if (_replies.find(number) == _replies.end()) {
                    return true;
                }
            }
            if (carried(reply.sentAt, now) < static_cast<std::int64_t>(reply.bytes)) {
                return true;
            }
            deliver = std::move(reply.deliver);
            seen = std::move(reply.request);
            observer = _observer;
            _replies.erase(first);
        }
        if (observer) {
            observer(seen);
        }
        MainThread::post(std::move(deliver));
    }
}

bool NetworkModel::handOverTransfers(double now, std::string& late)
{
    // One transfer at a time, the lock let go around each call: a call may start, cancel or close
    // transfers, so the next one is looked up again afterwards.
    std::uint64_t after = 0;
    for (;;) {
        TransferProgress progress;
        TransferEnd end;
        HandOver seen;
        Observer observer;
        std::int64_t shown = 0;
        std::int64_t total = 0;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            auto next = _transfers.upper_bound(after);
            if (next == _transfers.end()) {
                return true;
            }
            const std::uint64_t number = next->first;
            after = number;
            Transfer& transfer = next->second;
            const std::int64_t link = carried(transfer.startedAt, now);
            if (link < 0) {
                continue;
            }
            if (_waits) {
                // The real transfer has caught up with the link when it has ended, or when it is
                // known to go on past what the link has carried by now: more bytes than that came,
                // or fewer than the total were carried. A link that has carried the whole total
                // waits for the end itself, so the end is shown at the same frame in every run.
                auto caughtUp = [this, number, link] {
                    auto found = _transfers.find(number);
                    if (found == _transfers.end() || found->second.ended) {
                        return true;
                    }
                    const Transfer& t = found->second;
                    if (t.total > 0) {
                        return link < t.total && t.received >= link;
                    }
                    return t.received > link;
                };
                if (!waitFor(lock, caughtUp)) {
                    late = describe(transfer.request);
                    return false;
                }
                next = _transfers.find(number);
                if (next == _transfers.end()) {
                    continue;
                }
            }
            Transfer& current = next->second;
            shown = std::min(link, current.received);
            total = current.total;
            const bool done = current.ended && link >= current.received;
            if (shown != current.shown) {
                current.shown = shown;
                progress = current.progress;
            }
            if (done) {
                end = std::move(current.end);
                seen = std::move(current.request);
                observer = _observer;
                _transfers.erase(next);
            }
        }
        if (progress) {
            progress(shown, total);
        }
        if (end) {
            if (observer) {
                observer(seen);
            }
            end();
        }
    }
}

} // namespace engine
