/*
 * Alternates draining the main thread's tasks with one-millisecond sleeps, timed by a steady clock
 * that system time changes don't shift. pumpUntil tests its condition after a drain, so it sees
 * what those tasks just did.
 */
#include "support/PumpUntil.h"

#include "engine/platform/MainThread.h"

#include <thread>

namespace testsupport {

bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds wallLimit, int maxTurns)
{
    auto deadline = std::chrono::steady_clock::now() + wallLimit;
    for (int turn = 0; turn < maxTurns; ++turn) {
        engine::MainThread::drain();
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Tasks posted since the turn's drain still get a chance before giving up; with maxTurns at 0
    // this is the one drain and check.
    engine::MainThread::drain();
    return condition();
}

void pumpFor(std::chrono::milliseconds duration)
{
    auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::MainThread::drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::MainThread::drain();
}

} // namespace testsupport
