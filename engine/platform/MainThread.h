#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The queue through which worker threads hand results back to the main thread. The frame loop
// drains it at the start of every frame, so a posted task runs on the main thread, in post order.
class MainThread {
public:
    // Safe from any thread.
    static void post(std::function<void()> task);

    // Runs every task posted before the call (tasks posted while draining wait for the next
    // drain, so a task that re-posts itself cannot stall a frame). Returns how many ran.
    static std::size_t drain();

    static std::size_t pendingCount();

    // Drops every queued task without running it (shutdown and test isolation).
    static void clear();

    // The thread that called markCurrentAsMain() last (by default, the first thread that drained).
    static void markCurrentAsMain();
    static bool isMainThread();
};

} // namespace engine
