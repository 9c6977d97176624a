/*
 * Keeps one URI per host in a map shared by the whole process, and works out which server path a
 * launch URL asks for. Storing goes through setUriScheme(), which refuses empty texts, and the
 * lookups rely on that. The redirect reading is static and does not touch the map: it cuts out the
 * query, decodes the value and hands it on only if the path test accepts it.
 */
#include "Core/Url/UriSchemeManager.h"

#include "Connection/FormEncoding.h"
#include "Connection/ServerSettings.h"
#include "Core/Json/DataConverter.h"
#include "Core/Url/KWUriParser.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kRedirectKey = "redirect=";

} // namespace

UriSchemeManager* UriSchemeManager::sharedInstance()
{
    static UriSchemeManager instance;
    return &instance;
}

void UriSchemeManager::setUriScheme(const std::string& host, const std::string& uri)
{
    if (host.empty() || uri.empty()) {
        return;
    }
    _uris[host] = uri;
}

void UriSchemeManager::setUriSchemeByUri(const std::string& uri)
{
    if (uri.empty()) {
        return;
    }
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew(uri.c_str(), "", ""));
    if (!parser) {
        return;
    }
    setUriScheme(parser->host(), uri);
}

std::string UriSchemeManager::getUriByKey(const std::string& host) const
{
    auto it = _uris.find(host);
    return it == _uris.end() ? std::string() : it->second;
}

bool UriSchemeManager::hasKey(const std::string& host) const
{
    // An empty URI is never stored, so an empty answer can only mean that the host is absent.
    return !getUriByKey(host).empty();
}

void UriSchemeManager::deleteUriScheme(const std::string& host)
{
    _uris.erase(host);
}

std::vector<std::string> UriSchemeManager::getListOfHandlingURLString() const
{
    return {"://recovery", "://collabo"};
}

bool UriSchemeManager::shouldHandle(const std::string& url) const
{
    if (url.empty()) {
        return false;
    }
    for (const std::string& text : getListOfHandlingURLString()) {
        if (url.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string UriSchemeManager::debugPrintAll() const
{
    std::string listing = "---- UriSchemeManager ----\n";
    for (const auto& [host, uri] : _uris) {
        listing += "   " + host + ": " + uri + "\n";
    }
    listing += "---- end of UriSchemeManager ----\n";
    return listing;
}

std::string UriSchemeManager::redirectPathOf(const std::string& launchUrl)
{
    if (launchUrl.empty()) {
        return std::string();
    }
    // The query is read here rather than through KWUriParser, whose positional split loses a query
    // that holds a "/" (as an unescaped redirect path does).
    const std::size_t mark = launchUrl.find('?');
    if (mark == std::string::npos) {
        return std::string();
    }
    const std::string query = launchUrl.substr(mark + 1, launchUrl.find('#', mark) - mark - 1);
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, query, "&");
    std::string redirect;
    for (const std::string& piece : pieces) {
        // The key includes its "=", so "redirected=x" is passed over. The first match ends the
        // search even when its value is empty.
        if (piece.rfind(kRedirectKey, 0) == 0) {
            redirect = piece.substr(std::string_view(kRedirectKey).size());
            break;
        }
    }
    if (redirect.empty()) {
        return std::string();
    }
    // Decoding comes before the test, so the test sees the very text that is returned: "a%2F%2Fb"
    // turns into "a//b" and is refused.
    std::string path = KWUriParser::urlToDecode(redirect);
    if (!isRelativeServerPath(path)) {
        // The text itself stays out of the log: it is whatever the other app put there.
        engine::Log::warning("UriSchemeManager",
                             "a launch URL's redirect was ignored: it is not a relative server path");
        return std::string();
    }
    return path;
}

bool UriSchemeManager::isRelativeServerPath(std::string_view path)
{
    if (path.empty() || path.front() == '/') {
        return false;
    }
    if (std::any_of(path.begin(), path.end(), FormEncoding::isControlCharacter)) {
        return false;
    }
    // Two dots are refused wherever they stand, so "a..b" fails as well as "../a".
    if (path.find("//") != std::string_view::npos || path.find("..") != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        return false;
    }
    return ServerSettings::isSafeApiPath(path);
}
