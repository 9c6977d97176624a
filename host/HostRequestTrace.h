#pragma once

#include "engine/network/NetworkModel.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace host {

// The trace's request lines, made on the main thread as each reply is handed to the game: the
// method, the path below the game-server root, the status and the names of the posted form
// fields, never a value or the query (they hold the login blob). A path segment that is the user
// or the device id goes through `mask`. It also keeps the body last posted on each path, for the
// script's `expect post`, so a script sees a request once the game has seen its answer.
class HostRequestTrace {
public:
    using Mask = std::function<std::string(const std::string& path)>;

    HostRequestTrace(std::string serverRoot, Mask mask);

    // The line for one hand-over, or nothing for a request that went elsewhere than the root.
    std::optional<std::string> handOver(const engine::NetworkModel::HandOver& request);

    // The body of the last POST on the path (no leading "/", no query) handed over so far.
    std::optional<std::string> lastPosted(const std::string& path) const;

private:
    std::string _root;
    Mask _mask;
    std::map<std::string, std::string> _lastPosted;
};

} // namespace host
