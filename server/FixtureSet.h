#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// The replies of a fixture set, read from its manifest (server/fixtures/routes.txt and its README
// describe the format): one route a line, "METHOD PATH FILE TYPE", blank lines and lines starting
// with "#" skipped. METHOD is GET, POST or "*" (every method); PATH is a server path without the
// leading "/" and without a query, ending in "*" for every path that starts with what comes before;
// FILE is relative to the manifest's folder; TYPE, the rest of the line, is "base64-json" (the file
// is JSON text and goes out as its Base64 in text/plain, as the game server sends API replies) or
// the content type the file goes out with as it is.
//
// A set is read whole or not at all: any fault gives nothing and one reason naming the manifest's
// line.
class FixtureSet {
public:
    static constexpr std::string_view kBase64Json = "base64-json";
    // What the game server's API replies go out as.
    static constexpr const char* kApiContentType = "text/plain; charset=utf-8";
    // Larger files are refused: fixtures are small by nature, and a mistake (a film, a device) would
    // otherwise be read into memory whole.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    struct Route {
        std::string method; // "GET" or "POST"; empty for every method
        std::string path;   // no leading "/"; may end in "*"
        std::string body;   // what is sent
        std::string contentType;
        int line = 0;
    };

    // Reads the manifest and every file it names.
    static std::optional<FixtureSet> load(const std::string& manifestPath, std::string& error);
    // The same from the manifest's text, with files taken from folder.
    static std::optional<FixtureSet> parse(std::string_view manifest, const std::string& manifestName,
                                           const std::string& folder, std::string& error);

    const std::vector<Route>& routes() const { return _routes; }

private:
    std::vector<Route> _routes;
};

} // namespace server
