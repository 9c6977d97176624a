#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// Runs the tasks posted to the main thread (MainThread::drain) until condition holds, sleeping about
// a millisecond per turn so worker threads get on. Gives up after maxTurns turns or wallLimit of
// real time, whichever comes first. Returns whether the condition held. Tests use it until the
// frame loop exists; it is also how a test waits for replies without running frames.
bool pumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds wallLimit = std::chrono::milliseconds(10000), int maxTurns = 20000);

// Runs posted tasks for the given time, for checks that something does not happen.
void pumpFor(std::chrono::milliseconds duration);

} // namespace testsupport
