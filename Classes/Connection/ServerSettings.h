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

    // True when the URL is a page of the game server: https, no user part, and host (compared
    // ASCII case-insensitively) and port (443 when not written) equal to the root's. Only such
    // pages may receive the login blob or hand native links to the app. False while no root is set.
    static bool isGameServerUrl(const std::string& url);

    // The root followed by the path; empty, with a log line naming the reason (never the path's
    // query), when no root is set or the path is not safe.
    static std::string makeApiUrl(std::string_view path);

    // An API path relative to the root, optionally followed by "?" and a query. Refused: a path
    // part (before the first "?") holding "..", "%", "#", a backslash, "://" or a scheme-like
    // first segment ("https:..."), a path beginning "//", and control characters anywhere. The
    // query is the caller's wire form and is otherwise taken as it is.
    static bool isSafeApiPath(std::string_view path);
    // A text appended to a path as one segment (a hand-over key): refused when it holds "/", "?",
    // "#", "..", "%" or a control character.
    static bool isSafePathSegment(std::string_view segment);
};
