#pragma once

#include <functional>
#include <thread>

namespace engine {

// The start of a worker that runs while it has work and ends when it has none, its owner joining
// it when it next starts one or when it shuts down.
class OnDemandThread {
public:
    // Joins the ended worker `thread` may still hold (quick: such a worker returns right after it
    // gives up its owner's lock), then starts `body` on it. False, with a log line under `tag`
    // saying that `instead` is done, when no thread can be started.
    static bool start(std::thread& thread, std::function<void()> body, const char* tag, const char* instead);
};

} // namespace engine
