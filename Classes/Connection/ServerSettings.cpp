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

struct Root {
    std::string url;
    std::string host;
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

// Host and port of an https URL's authority; nothing when the URL is not https, names a user or
// has no host. The port is "443" when none is written.
struct Origin {
    std::string host;
    std::string port;
};

std::optional<Origin> httpsOriginOf(std::string_view url)
{
    if (!startsWithIgnoringCase(url, kScheme) || hasControlCharacter(url)) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(kScheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Parsers disagree on where a backslash or an "@" ends the host; such a URL is nobody's.
    if (authority.find_first_of("@\\") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string host = hostOf(authority);
    if (host.empty()) {
        return std::nullopt;
    }
    std::string_view after = authority.substr(host.size());
    if (!after.empty() && after.front() != ':') {
        return std::nullopt;
    }
    std::string port = after.size() > 1 ? std::string(after.substr(1)) : std::string("443");
    return Origin{host, port};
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
    root() = Root{url, host};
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

bool ServerSettings::isGameServerUrl(const std::string& url)
{
    if (root().url.empty()) {
        return false;
    }
    std::optional<Origin> page = httpsOriginOf(url);
    std::optional<Origin> server = httpsOriginOf(root().url);
    return page && server && equalsIgnoringCase(page->host, server->host) && page->port == server->port;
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
    return root().url + std::string(path);
}

bool ServerSettings::isSafeApiPath(std::string_view path)
{
    if (hasControlCharacter(path)) {
        return false;
    }
    std::string_view pathPart = path.substr(0, path.find('?'));
    if (pathPart.find("..") != std::string_view::npos || pathPart.find_first_of("%#\\") != std::string_view::npos ||
        pathPart.find("://") != std::string_view::npos || pathPart.rfind("//", 0) == 0) {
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
