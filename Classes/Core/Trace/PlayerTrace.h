#pragma once

#include <functional>
#include <string>
#include <vector>

// Lines that tell what the player is shown: an alert opening, a download failing, a battle's waves
// and actions. They go to the one listener the platform sets (the Linux host prints them); while
// none is set (the phone, most tests) nothing is built or told. Each line holds only what the
// screen shows, never a key, an id or a posted value, and nothing that changes from run to run.
// Main thread only, so the listener is called on the main thread.
class PlayerTrace {
public:
    using Listener = std::function<void(const std::string& line)>;

    // An empty listener stops the lines.
    static void setListener(Listener listener);
    static bool isListening();
    // Hands the line to the listener, if any.
    static void tell(const std::string& line);

    // `alert "message" buttons "OK" "Close"`.
    static void alertOpened(const std::string& message, const std::vector<std::string>& buttons);
    // `download failed: ccbi.zip (the server answered 503), offered "Retry"`.
    static void downloadFailed(const std::string& archive, const std::string& reason,
                               const std::vector<std::string>& offered);
};
