#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a battle result may lead on to, kept in this one place. The result document and the
// auto-start reply come from the server, but a mistaken or tampered reply must neither reach the
// actions that reset, hand over or rewrite the player's data, nor carry the login blob to a host
// other than the game server's.
class BattleResultLinks {
public:
    // Where a link comes from; each source has its own list of native actions.
    enum class Source {
        ResultPage, // RESULT_URL and RESULT_URL2: the scene changes and the battle
        AutoStart,  // the auto-start reply's "url": the battle only
        Direction,  // a direction scene's RESULT_URL: the scene changes only
    };

    // A "native://" link whose action word the source allows, or a page of the game server as a
    // URL follower takes it into the web scene (a path under the server root, or an https URL of
    // the game-server host under its root).
    static bool isFollowable(const std::string& url, Source source);
    // Follows a followable link with a new QOXURLTransition and gives true; a refused one is
    // logged (never with its query) and gives false, so the caller treats it as an unreadable reply.
    static bool follow(const std::string& url, Source source);

    // The request path of a text that names a document on the game server relative to its root
    // ("/quest/result/3" or "questj/autoStart"): one leading "/" is dropped. None for an empty path,
    // a scheme, "//", "@", a backslash, a control character, ".." or anything else the request
    // layer would not join under the root, and when the joined URL's host is not the server's.
    static std::optional<std::string> serverPathOf(std::string_view text);

    // The native action words a source may follow.
    static bool isAllowedAction(std::string_view word, Source source);
};
