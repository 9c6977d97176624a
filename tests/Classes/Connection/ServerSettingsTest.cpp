#include "Connection/ServerSettings.h"

#include "engine/network/HttpClient.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ServerSettingsTest, OnlyAnHttpsRootEndingInASlashIsKept)
{
    testsupport::LogCapture log;
    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://game.example:4430/"));
    EXPECT_EQ(ServerSettings::getGameServerHost(), "game.example");
    EXPECT_EQ(engine::HttpClient::getInstance()->getGameServerHost(), "game.example");

    for (const char* refused :
         {"http://game.example/", "https://game.example", "https://", "https:///", "https://user@game.example/",
          "https://game.example/?a=1/", "https://game.ex ample/", "ftp://game.example/", ""}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(ServerSettings::setGameServerUrl(refused));
        EXPECT_EQ(ServerSettings::getGameServerUrl(), "https://game.example:4430/");
    }
    EXPECT_TRUE(log.contains("game-server root refused"));

    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://[::1]:8443/api/"));
    EXPECT_EQ(ServerSettings::getGameServerHost(), "[::1]");
    EXPECT_EQ(ServerSettings::makeApiUrl("ver/cf?a=1"), "https://[::1]:8443/api/ver/cf?a=1");
}

TEST(ServerSettingsTest, PathsThatCouldLeaveTheApiAreRefused)
{
    for (const char* safe : {"ver/cf", "questj/autoStart", "mycardj/getDeck/?a=x&deck_no=2", "a/b?next=../x%25",
                             "/err/ver", "gacha/index.php", ""}) {
        EXPECT_TRUE(ServerSettings::isSafeApiPath(safe)) << safe;
    }
    for (const char* unsafe : {"../ver/cf", "a/../../b", "a/%2e%2e/b", "https://evil.example/x", "//evil.example/x",
                               "evil.example:443/x", "a#b", "a\\b", "a\r\nHost: x", "a?b=\n", "a//b"}) {
        EXPECT_FALSE(ServerSettings::isSafeApiPath(unsafe)) << unsafe;
    }
    for (const char* safe : {"K123", "a-b_c.d", ""}) {
        EXPECT_TRUE(ServerSettings::isSafePathSegment(safe)) << safe;
    }
    for (const char* unsafe : {"a/b", "a?b", "a#b", "..", "a..b", "a%2Fb", "a\nb"}) {
        EXPECT_FALSE(ServerSettings::isSafePathSegment(unsafe)) << unsafe;
    }
}

struct JoinCase {
    const char* path;
    // What follows the root; nullptr: refused (the empty text).
    const char* joined;
};

// Pages name their paths with or without the leading "/"; either way one "/" joins them to the root,
// and a path that could leave the root is refused whichever way it begins.
TEST(ServerSettingsTest, APathJoinsTheRootWithOneSlash)
{
    const std::vector<JoinCase> cases = {
        {"eqj/set/", "eqj/set/"},
        {"/eqj/set/", "eqj/set/"},
        {"/eqj/set/?a=1&b=/x", "eqj/set/?a=1&b=/x"},
        {"/", ""},
        {"", ""},
        {"//eqj/set/", nullptr},
        {"///eqj/set/", nullptr},
        {"eqj//set/", nullptr},
        {"/eqj/../set/", nullptr},
        {"../eqj/set/", nullptr},
        {"/..", nullptr},
        {"https://x/", nullptr},
        {"/https://x/", nullptr},
        {"x:443/eqj/", nullptr},
        {"//x/eqj/", nullptr},
    };
    testsupport::LogCapture log;
    for (const char* root : {"https://game.example/", "https://127.0.0.1:4430/api/"}) {
        ASSERT_TRUE(ServerSettings::setGameServerUrl(root));
        for (const JoinCase& c : cases) {
            SCOPED_TRACE(std::string(root) + " + " + c.path);
            EXPECT_EQ(ServerSettings::makeApiUrl(c.path), c.joined ? std::string(root) + c.joined : std::string());
        }
    }
    EXPECT_TRUE(log.contains("refused an API path"));
}

// A page is the game server's only over https on the root's host and port: whatever else could
// reach the login blob or have its "native://" links honoured.
TEST(ServerSettingsTest, OnlyHttpsUrlsOfTheRootsHostAndPortAreTheGameServers)
{
    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://game.example:4430/"));
    for (const char* ours :
         {"https://game.example:4430/quest/list?a=1", "HTTPS://Game.EXAMPLE:4430/x", "https://game.example:04430/x",
          "https://game.example:4430", "https://game.example:4430?a", "https://game.example:4430#top"}) {
        EXPECT_TRUE(ServerSettings::isGameServerUrl(ours)) << ours;
    }
    for (const char* foreign : {"http://game.example:4430/x",
                                "https://game.example/x",
                                "https://game.example:443/x",
                                "https://game.example:4431/x",
                                "https://game.example:4430@evil.example/x",
                                "https://user@game.example:4430/x",
                                "https://game.example.evil.example:4430/x",
                                "https://evil.example/https://game.example:4430/",
                                "https://game.example:4430\\@evil.example/",
                                "https://game.example:4430/a b",
                                "https://game.example:4430/a\nb",
                                "https://game.example:44x0/",
                                "//game.example:4430/x",
                                "quest/list",
                                "file:///etc/passwd",
                                "",
                                "https://game.example:44300/",
                                "https://game.example:4430.evil/",
                                "https://evil.example/?game.example:4430",
                                "native://battle/start",
                                "/mypage/index"}) {
        EXPECT_FALSE(ServerSettings::isGameServerUrl(foreign)) << foreign;
    }

    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://game.example/"));
    EXPECT_TRUE(ServerSettings::isGameServerUrl("https://game.example:443/x")) << "443 is the https default";
    EXPECT_FALSE(ServerSettings::isGameServerUrl("https://game.example:4430/x"));
}

TEST(ServerSettingsTest, TheGameServersPathIsTheRestAfterTheRoot)
{
    struct Case {
        const char* root;
        const char* url;
        const char* path;
    };
    for (const Case& row : {
             Case{"https://game.example/", "https://game.example/quest/list?a=1", "/quest/list?a=1"},
             Case{"https://game.example/", "https://GAME.example:443/mypage/index", "/mypage/index"},
             Case{"https://game.example/", "https://game.example", "/"},
             Case{"https://game.example/", "https://game.example?ncollabo", "/?ncollabo"},
             Case{"https://[::1]:8443/api/", "https://[::1]:8443/api/ver/cf", "/ver/cf"},
             Case{"https://[::1]:8443/api/", "https://[::1]:8443/api/", "/"},
             Case{"https://[::1]:8443/api/", "https://[::1]:8443/other/page", ""},
             Case{"https://[::1]:8443/api/", "https://[::1]:8443/api", ""},
             Case{"https://game.example/", "https://other.example/quest", ""},
             Case{"https://game.example/", "quest/list", ""},
         }) {
        ASSERT_TRUE(ServerSettings::setGameServerUrl(row.root));
        EXPECT_EQ(ServerSettings::pathOnGameServer(row.url), row.path) << row.root << " " << row.url;
    }
}

} // namespace
