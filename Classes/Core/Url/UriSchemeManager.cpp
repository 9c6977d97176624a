#include "Core/Url/UriSchemeManager.h"

#include "Core/Url/KWUriParser.h"

#include <memory>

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
