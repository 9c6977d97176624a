/*
 * Checks which links a battle result may follow and how a server path is read from a reply. The
 * same link can be allowed from one source and refused from another, so each row of the table
 * holds three answers, one per source. Links to the game server are judged against the configured
 * server URL, which therefore has to be set before the first question is asked.
 */
#include "Battle/Result/Base/BattleResultLinks.h"
#include "Connection/ServerSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Source = BattleResultLinks::Source;

struct LinkCase {
    // Becomes part of the test's name through the generator at the end of the table, so it may
    // hold only letters, digits and underscores and must be unique.
    const char* name;
    std::string url;
    bool resultPage; // followed as RESULT_URL / RESULT_URL2
    bool autoStart;  // followed as the auto-start reply's "url"
    bool direction;  // followed as a direction scene's RESULT_URL
};

class BattleResultLinksTest : public ::testing::TestWithParam<LinkCase> {
protected:
    // The server URL is global state that isFollowable() compares with. Its path, /api/, counts as
    // well: a link to the same host and port but outside that path is refused.
    void SetUp() override { ASSERT_TRUE(ServerSettings::setGameServerUrl("https://127.0.0.1:4430/api/")); }
};

TEST_P(BattleResultLinksTest, IsFollowedOnlyWhereTheListAllowsIt)
{
    const LinkCase& c = GetParam();
    EXPECT_EQ(BattleResultLinks::isFollowable(c.url, Source::ResultPage), c.resultPage);
    EXPECT_EQ(BattleResultLinks::isFollowable(c.url, Source::AutoStart), c.autoStart);
    EXPECT_EQ(BattleResultLinks::isFollowable(c.url, Source::Direction), c.direction);
}

// Among the native links the auto-start reply may use only those to a battle. A direction scene is
// refused battles and results but may go on to a gacha, a page or another direction. Words that
// reset or reload, and unknown words, are refused for all three.
INSTANTIATE_TEST_SUITE_P(
    Table, BattleResultLinksTest,
    ::testing::Values(LinkCase{"Battle", "native://battle/", true, true, false},
                      LinkCase{"BattleOfAQuest", "native://battle/12", true, true, false},
                      LinkCase{"QuestResult", "native://questresult/questj%2Fresult", true, false, false},
                      LinkCase{"Gacha", "native://gacha/gachaj%2Fdraw%2F1", true, false, true},
                      LinkCase{"Page", "native://page/equipmentset/", true, false, true},
                      LinkCase{"AnotherDirection", "native://make/equipj%2Fmake%2F1", true, false, true},
                      LinkCase{"DeepResult", "native://deepresult/x", true, false, false},
                      LinkCase{"Reset", "native://init/", false, false, false},
                      LinkCase{"HandOver", "native://handover/x", false, false, false},
                      LinkCase{"Relogin", "native://relogin/", false, false, false},
                      LinkCase{"ReloadResources", "native://reload_res/", false, false, false},
                      LinkCase{"UnknownWord", "native://whatever/", false, false, false},
                      LinkCase{"ServerPath", "/quest/index", true, true, true},
                      LinkCase{"ServerPage", "https://127.0.0.1:4430/api/quest/index", true, true, true},
                      LinkCase{"ServerHostOutsideTheRoot", "https://127.0.0.1:4430/other", false, false, false},
                      LinkCase{"OtherHost", "https://evil.example/api/quest", false, false, false},
                      LinkCase{"PlainHttp", "http://127.0.0.1:4430/api/quest", false, false, false},
                      LinkCase{"Javascript", "javascript:alert(1)", false, false, false},
                      LinkCase{"File", "file:///etc/passwd", false, false, false}, LinkCase{"Empty", "", false, false, false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// One leading slash is dropped, so "/quest/result/3" becomes "quest/result/3". A text with two is
// refused and not trimmed, since "//host/x" names another host. "/" is refused because nothing is
// left once the slash is gone.
TEST(BattleResultLinksPathTest, AServerPathKeepsItsQueryAndLosesOneLeadingSlash)
{
    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://127.0.0.1:4430/api/"));
    const struct {
        const char* text;
        const char* path; // null: refused
    } cases[] = {
        {"/quest/result/3", "quest/result/3"},
        {"questj/autoStart", "questj/autoStart"},
        {"questj/result?id=4", "questj/result?id=4"},
        {"", nullptr},
        {"/", nullptr},
        {"//evil.example/x", nullptr},
        {"quest//result", nullptr},
        {"https://127.0.0.1:4430/api/quest", nullptr},
        {"user@host/quest", nullptr},
        {"quest\\result", nullptr},
        {"quest/\tresult", nullptr},
        {"quest/../../admin", nullptr},
        {"mailto:x", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> path = BattleResultLinks::serverPathOf(c.text);
        if (c.path == nullptr) {
            EXPECT_FALSE(path.has_value()) << c.text;
        } else {
            // value_or() lets a wrongly refused path fail with a readable text, where reading an
            // empty optional would be undefined or throw.
            EXPECT_EQ(path.value_or("(refused)"), c.path) << c.text;
        }
    }
}

} // namespace
