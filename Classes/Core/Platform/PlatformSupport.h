#pragma once

#include <string>

namespace quorel::plugin {

// The native half of the platform-support bridge. Only the folder deletion is here so far.
class PlatformSupport {
public:
    // Deletes the folder and everything in it; true when it is gone (a missing folder counts).
    // Paths outside the app's writable folder are refused with a log line.
    static bool deleteDirectory(const std::string& path);
};

} // namespace quorel::plugin
