#include "Connection/ServerSettings.h"

#include "Connection/FormEncoding.h"

#include "engine/network/HttpClient.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr const char* kTag = "ServerSettings";
constexpr std::string_view kScheme = "https://";
constexpr const char* kDefaultPort = "443";

struct Root {
    std::string url;
    std::string host;
    // Digits without leading zeros; empty when the root's port is not a number.
    std::string port;
    // From the "/" after the authority to the end, so it ends in "/".
    std::string path;
};

Root& root()
{
    static Root current;
    return current;
}

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), FormEncoding::isControlCharacter);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The host of an authority "host[:port]" or "[v6]:port"; empty when it has none.
std::string hostOf(std::string_view authority)
{
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string() : std::string(authority.substr(0, close + 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && startsWithIgnoringCase(a, b);
}

// The port of an authority whose host is `hostLength` long: 443 when none (or an empty one) is
// given, otherwise its digits without leading zeros; empty when it is not a number.
std::string portOf(std::string_view authority, std::size_t hostLength)
{
    std::string_view rest = authority.substr(hostLength);
    if (rest.empty() || rest == ":") {
        return kDefaultPort;
    }
    std::string_view digits = rest.substr(1);
    if (rest.front() != ':' || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::string();
    }
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

// An absolute https URL split after its scheme: the authority and what follows it (from the
// first "/", "?" or "#"; empty when nothing does).
struct HttpsParts {
    std::string_view authority;
    std::string_view rest;
};

std::optional<HttpsParts> splitHttps(std::string_view url)
{
    if (!startsWithIgnoringCase(url, kScheme)) {
        return std::nullopt;
    }
    std::string_view afterScheme = url.substr(kScheme.size());
    std::size_t end = std::min(afterScheme.find_first_of("/?#"), afterScheme.size());
    return HttpsParts{afterScheme.substr(0, end), afterScheme.substr(end)};
}

} // namespace

bool ServerSettings::setGameServerUrl(const std::string& url)
{
    std::string_view text = url;
    auto refuse = [](const char* why) {
        engine::Log::warning(kTag, std::string("game-server root refused: ") + why);
        return false;
    };
    if (!startsWithIgnoringCase(text, kScheme)) {
        return refuse("it is not an https URL");
    }
    if (text.back() != '/') {
        return refuse("it does not end in \"/\"");
    }
    if (hasControlCharacter(text) || text.find_first_of("?#\\ ") != std::string_view::npos) {
        return refuse("it holds a query, a fragment, a backslash, a space or a control character");
    }
    std::string_view rest = text.substr(kScheme.size());
    std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.find('@') != std::string_view::npos) {
        return refuse("it names a user");
    }
    std::string host = hostOf(authority);
    if (host.empty()) {
        return refuse("it has no host");
    }
    root() = Root{url, host, portOf(authority, host.size()), std::string(rest.substr(authority.size()))};
    engine::HttpClient::getInstance()->setGameServerHost(host);
    return true;
}

const std::string& ServerSettings::getGameServerUrl()
{
    return root().url;
}

const std::string& ServerSettings::getGameServerHost()
{
    return root().host;
}

std::string ServerSettings::makeApiUrl(std::string_view path)
{
    if (root().url.empty()) {
        engine::Log::warning(kTag, "no game-server root is set; the request is not sent");
        return std::string();
    }
    if (!isSafeApiPath(path)) {
        engine::Log::warning(kTag, "refused an API path that could leave the game server's API ('" +
                                       FormEncoding::encodeValue(path.substr(0, path.find('?'))) + "')");
        return std::string();
    }
    // The root ends in "/", so the path's own leading "/" is dropped: "/eqj/set/" and "eqj/set/"
    // name one page. A second one was refused above.
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    return root().url + std::string(path);
}

bool ServerSettings::isSafeApiPath(std::string_view path)
{
    if (hasControlCharacter(path)) {
        return false;
    }
    std::string_view pathPart = path.substr(0, path.find('?'));
    if (pathPart.find("..") != std::string_view::npos || pathPart.find_first_of("%#\\") != std::string_view::npos ||
        pathPart.find("//") != std::string_view::npos) {
        return false;
    }
    // "host:port/x" or "mailto:x" would read as a scheme to anything that resolves the path alone.
    std::string_view firstSegment = pathPart.substr(0, pathPart.find('/'));
    return firstSegment.find(':') == std::string_view::npos;
}

bool ServerSettings::isSafePathSegment(std::string_view segment)
{
    return !hasControlCharacter(segment) && segment.find_first_of("/?#%") == std::string_view::npos &&
           segment.find("..") == std::string_view::npos;
}

bool ServerSettings::isGameServerUrl(const std::string& url)
{
    const Root& current = root();
    if (current.url.empty() || hasControlCharacter(url) || url.find_first_of("\\ ") != std::string::npos) {
        return false;
    }
    std::optional<HttpsParts> parts = splitHttps(url);
    if (!parts || parts->authority.find('@') != std::string_view::npos) {
        return false;
    }
    std::string host = hostOf(parts->authority);
    std::string port = portOf(parts->authority, host.size());
    return !host.empty() && equalsIgnoringCase(host, current.host) && !port.empty() && port == current.port;
}

std::string ServerSettings::pathOnGameServer(const std::string& url)
{
    if (!isGameServerUrl(url)) {
        return std::string();
    }
    std::string_view rest = splitHttps(url)->rest;
    std::string pathAndQuery = rest.empty() || rest.front() != '/' ? "/" + std::string(rest) : std::string(rest);
    const std::string& rootPath = root().path;
    if (pathAndQuery.compare(0, rootPath.size(), rootPath) != 0) {
        return std::string();
    }
    return "/" + pathAndQuery.substr(rootPath.size());
}
