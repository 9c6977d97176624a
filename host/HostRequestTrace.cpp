/*
 * Turns each reply handed over into a trace line and remembers posted bodies by path for
 * lastPosted.
 */
#include "HostRequestTrace.h"

#include "server/LoopbackGameServer.h"

#include <utility>

namespace host {

HostRequestTrace::HostRequestTrace(std::string serverRoot, Mask mask)
    : _root(std::move(serverRoot)), _mask(std::move(mask))
{
    if (!_root.empty() && _root.back() != '/') {
        _root += '/';
    }
}

std::optional<std::string> HostRequestTrace::handOver(const engine::NetworkModel::HandOver& request)
{
    // An empty root would be a prefix of every URL, so it is ruled out first.
    if (_root.empty() || request.url.compare(0, _root.size(), _root) != 0) {
        return std::nullopt;
    }
    std::string path = request.url.substr(_root.size());
    path = path.substr(0, path.find_first_of("?#"));
    std::string names;
    if (request.method == "POST") {
        for (const auto& field : server::LoopbackGameServer::parseFormFields(request.body)) {
            names += (names.empty() ? " fields " : ",") + field.first;
        }
        // Stored under the unmasked path, which lastPosted must be given; a later POST replaces
        // the body.
        _lastPosted[path] = request.body;
    }
    const std::string status = request.status > 0 ? std::to_string(request.status) : std::string("unanswered");
    return "request " + request.method + " " + (_mask ? _mask(path) : path) + " " + status + names;
}

std::optional<std::string> HostRequestTrace::lastPosted(const std::string& path) const
{
    auto found = _lastPosted.find(path);
    if (found == _lastPosted.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace host
