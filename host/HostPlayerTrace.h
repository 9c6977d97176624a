#pragma once

namespace host {

// The game's player trace (what the player is shown: alerts, download failures, a battle's waves
// and actions) printed on standard output, one line each, among the host's scene and request
// lines. The game tells its lines on the main thread, so they are printed there, in order.
class HostPlayerTrace {
public:
    // Prints every line the game tells from now on.
    static void install();
    // Prints nothing more.
    static void uninstall();
};

} // namespace host
