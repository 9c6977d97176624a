#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The launch URIs the platform handed over (the app opened through its URI scheme), kept by their
// host until the start-up flow acts on them: "dh://recovery?..." is kept under "recovery". One
// store for the whole run, main thread only.
class UriSchemeManager {
public:
    static UriSchemeManager* sharedInstance();

    UriSchemeManager(const UriSchemeManager&) = delete;
    UriSchemeManager& operator=(const UriSchemeManager&) = delete;

    // Stores the URI under the host, replacing an earlier one; nothing when either is empty.
    void setUriScheme(const std::string& host, const std::string& uri);
    // Stores the whole URI under its own host; nothing for an empty URI or one without host.
    void setUriSchemeByUri(const std::string& uri);
    // The stored URI, or the empty text.
    std::string getUriByKey(const std::string& host) const;
    bool hasKey(const std::string& host) const;
    void deleteUriScheme(const std::string& host);

    // The texts whose presence in a URL makes it one this store handles: "://recovery" and
    // "://collabo", in that order.
    std::vector<std::string> getListOfHandlingURLString() const;
    bool shouldHandle(const std::string& url) const;

    // The server path a launch URL asks the web layer to open: the value of the query's first
    // "redirect", percent-decoded (KWUriParser::urlToDecode); empty when there is none. The link
    // can come from any app, so a redirect that is not a relative server path
    // (isRelativeServerPath) is ignored with a log line and gives the empty text as well.
    static std::string redirectPathOf(const std::string& launchUrl);
    // A path to put after the game-server root: not empty, and without a scheme, a leading "/",
    // "//", "..", a backslash or a control character anywhere (query included), and safe as an
    // API path (ServerSettings::isSafeApiPath).
    static bool isRelativeServerPath(std::string_view path);

    // A listing of the entries, one line per entry between a start and an end line, for debugging
    // tools; nothing is written anywhere.
    std::string debugPrintAll() const;

private:
    UriSchemeManager() = default;

    std::map<std::string, std::string> _uris;
};
