#pragma once

#include <string>
#include <string_view>

// Where the game server is, the one place the request layer reads it from: an https root URL
// ending in "/" ("https://game.example/" or "https://127.0.0.1:4430/"), to which every request
// appends its API path. Setting it also names its host to engine::HttpClient as the game-server
// host, so that the client refuses plain http toward it. Main thread only; the host program (or a
// test) sets it before the first request.
//
// Request URLs are built only here and only under the root, so the login blob, which every request
// carries in its body, can only go to the game-server host over https. A path that could leave the
// API tree or change what is requested is refused (see isSafeApiPath).
class ServerSettings {
public:
    // Keeps the root when it is an absolute https URL with a host (no user part, query or
    // fragment) ending in "/", and sets the HTTP client's game-server host; otherwise logs a line,
    // keeps the root set before and gives false.
    static bool setGameServerUrl(const std::string& url);
    // The root; empty until one has been set.
    static const std::string& getGameServerUrl();
    // Its host name without port (brackets kept for an IPv6 address); empty until a root is set.
    static const std::string& getGameServerHost();

    // The root and the path joined by one "/", with or without the path's own ("/a/" and "a/" both
    // give ROOT + "a/"); empty, with a log line (never the query), for no root or an unsafe path.
    static std::string makeApiUrl(std::string_view path);

    // An API path relative to the root, optionally followed by "?" and a query. Refused: a path
    // part (before the first "?") holding "..", "//", "%", "#", a backslash or a scheme-like first
    // segment ("https:..."), and control characters anywhere (a leading "/" is allowed). The
    // query is the caller's wire form and is otherwise taken as it is.
    static bool isSafeApiPath(std::string_view path);
    // A text appended to a path as one segment (a hand-over key): refused when it holds "/", "?",
    // "#", "..", "%" or a control character.
    static bool isSafePathSegment(std::string_view segment);

    // Whether the URL is one of the game server's pages, so that it may carry the login blob and
    // its "native://" links may be honoured: an absolute https URL (scheme in any case) without a
    // user part whose host equals the root's, ASCII case-insensitively, and whose port equals the
    // root's (443 when either gives none). False when no root is set, and for a URL holding a
    // backslash, a space or a control character, which browsers read in more than one way.
    static bool isGameServerUrl(const std::string& url);
    // For a game-server URL under the root's path, the rest of it after the root, beginning with
    // "/" (the form of a scene's access URL): "https://host/api/quest/list?a=1" under the root
    // "https://host/api/" gives "/quest/list?a=1", the root itself "/". Empty for any other URL.
    static std::string pathOnGameServer(const std::string& url);
};
