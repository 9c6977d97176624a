#pragma once

namespace host {

// SIGINT and SIGTERM as a request to end the frame loop, so the run still writes its saves, stops
// its embedded server (whose temporary authority folder then goes) and prints its summary. The
// first signal only sets the flag; the handlers are then back to the default, so a second signal
// ends a run whose clean-up hangs at once, as it would without this.
class HostStopSignal {
public:
    static void install();
    static bool requested();
    // The signal that asked, or 0.
    static int number();
    // No request, for tests that raise the signal themselves.
    static void clearForTests();
};

} // namespace host
