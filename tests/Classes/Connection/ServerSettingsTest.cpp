#include "Connection/ServerSettings.h"

#include "engine/network/HttpClient.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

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
                               "evil.example:443/x", "a#b", "a\\b", "a\r\nHost: x", "a?b=\n"}) {
        EXPECT_FALSE(ServerSettings::isSafeApiPath(unsafe)) << unsafe;
    }
    for (const char* safe : {"K123", "a-b_c.d", ""}) {
        EXPECT_TRUE(ServerSettings::isSafePathSegment(safe)) << safe;
    }
    for (const char* unsafe : {"a/b", "a?b", "a#b", "..", "a..b", "a%2Fb", "a\nb"}) {
        EXPECT_FALSE(ServerSettings::isSafePathSegment(unsafe)) << unsafe;
    }
}

TEST(ServerSettingsTest, APageIsTheGameServersOnlyOverHttpsAtItsOwnHostAndPort)
{
    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://Game.Example:4430/api/"));
    for (const char* ours : {"https://game.example:4430/mypage/index", "HTTPS://GAME.EXAMPLE:4430/",
                             "https://game.example:4430?x=1", "https://game.example:4430"}) {
        EXPECT_TRUE(ServerSettings::isGameServerUrl(ours)) << ours;
    }
    for (const char* theirs :
         {"http://game.example:4430/mypage", "https://game.example/mypage", "https://game.example:443/",
          "https://game.example:44300/", "https://game.example.evil:4430/", "https://evil.example/?game.example:4430",
          "https://user@game.example:4430/", "https://game.example:4430\\@evil.example/",
          "https://game.example:4430.evil/", "native://battle/start", "/mypage/index", "",
          "https://game.example:4430/\n"}) {
        EXPECT_FALSE(ServerSettings::isGameServerUrl(theirs)) << theirs;
    }
    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://game.example/"));
    EXPECT_TRUE(ServerSettings::isGameServerUrl("https://game.example:443/x")) << "443 unless written";
    EXPECT_FALSE(ServerSettings::isGameServerUrl("https://game.example:8443/x"));
}

} // namespace
