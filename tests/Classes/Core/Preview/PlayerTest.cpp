/*
 * Drives the manual playback page from its request to its exit against a loopback server. Opening
 * the page posts the stored URL parameters; the reply becomes a data source, which decides the
 * previews, the music and the URL to follow once the previews have ended. That exit carries the
 * name of the last timeline as an extra query field. The tests wait on conditions by stepping
 * frames, so a route has to be set before the step that requests it. The exit URL and the
 * conversion of the reply are also tested directly, without a page.
 */
#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Preview/ManualPlay/DataSource.h"
#include "Core/Preview/ManualPlay/JsonConverter/PlayBack.h"
#include "Core/Preview/ManualPlay/Player.h"
#include "Core/Preview/QOXCCBPreview.h"
#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "Core/Url/KWUriParser.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using CCCB::ManualPlay::Player;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Repeated at namespace scope because the case tables below stand outside the fixture class.
constexpr const char* kMusic2 = LayerTestFixture::kMusic2;
constexpr const char* kMusic7 = LayerTestFixture::kMusic7;

// The playback page in the menu scene, opened as a "native://page/ccb_manual_player/" link opens
// it, against the loopback server; the preview files come from tests/data/preview.
class PlayerTest : public MenuPageTestFixture {
protected:
    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        // A fresh library means that a loader found later was registered after this point, which
        // the test of the entered page relies on.
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->addSearchPath(testData("preview/"));
        files->addSearchPath(testData("scene/"));
        // Answers whatever lies under "quest/", so the web exits of the tests have a page to load.
        _server.setRawRoute("quest/*", "<html><body>quest</body></html>");
    }

    void TearDown() override
    {
        // Lets go of the page before the base takes down what the page was running on, and before
        // the loader library goes.
        _player.reset();
        MenuPageTestFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
    }

    // Opens the page with these URL parameters kept for it (none for nullopt) and runs until the
    // playback request has been answered and handed to the page.
    void open(std::string_view reply, const std::optional<Fields>& parameters = std::nullopt)
    {
        // The route has to stand first, because opening the page already sends the request.
        _server.setRoute(Player::kApiPath, reply);
        // Kept, so that it can still be asked after an exit at once has replaced the scene.
        _player = openPageAs<Player>(Player::kPageId, parameters);
        ASSERT_NE(_player.get(), nullptr);
        // The data source is null until the reply has been handled, which makes it the sign that
        // the previews and the music can be checked.
        ASSERT_TRUE(_driver.stepUntil([&] { return _player->getDataSource() != nullptr; }));
    }

    // Asks the scene that is shown now, unlike _player, which still points to the page after the
    // scene has changed. Null means that another layer is running.
    static Player* page()
    {
        KWScene* scene = shownScene();
        return scene != nullptr ? dynamic_cast<Player*>(scene->getRunningLayer()) : nullptr;
    }

    std::vector<QOXCCBPreview*> previews() const
    {
        // Reads from the kept page, so it also works after an exit; without a page or an array the
        // list is empty.
        std::vector<QOXCCBPreview*> found;
        if (_player && _player->getPreviews() != nullptr) {
            for (engine::Ref* object : *_player->getPreviews()) {
                found.push_back(dynamic_cast<QOXCCBPreview*>(object));
            }
        }
        return found;
    }

    // The page's own fields: those between the login blob and the common fields.
    static Fields ownFields(const server::LoopbackGameServer::Request& request)
    {
        Fields own;
        // Field 0 is the login blob, so the walk starts at 1 and stops at "ver", the first of the
        // common fields. With ldata, deck, memo, ver it returns deck and memo. A page parameter
        // that was itself named "ver" would end the list early.
        for (std::size_t index = 1; index < request.fields.size() && request.fields[index].first != "ver"; ++index) {
            own.push_back(request.fields[index]);
        }
        return own;
    }

    engine::RefPtr<Player> _player;
};

// ---- request ------------------------------------------------------------------------------------

struct ParametersCase {
    const char* label;
    // With nullopt nothing is stored for the page at all, which is a different start from storing
    // an empty list.
    std::optional<Fields> stored;
    Fields sent;
};

class PlayerRequestTest : public PlayerTest, public ::testing::WithParamInterface<ParametersCase> {};

TEST_P(PlayerRequestTest, TheStoredUrlParametersAreThePostFieldsOfTheRequest)
{
    open(R"({"error_cd":0,"paths":[]})", GetParam().stored);
    const auto requests = requestsOn(Player::kApiPath);
    // One opening must lead to exactly one request; a second one would make the field checks below
    // ambiguous.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    ASSERT_FALSE(requests[0].fields.empty());
    EXPECT_EQ(requests[0].fields[0].first, "ldata");
    EXPECT_EQ(ownFields(requests[0]), GetParam().sent);
}

// A value may hold "&", "=" or "#" and still arrives whole as one field. A key such as "a&b" is
// dropped together with its value, while the pair after it is still sent.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerRequestTest,
                         ::testing::Values(ParametersCase{"NoneStored", std::nullopt, {}},
                                           ParametersCase{"ValuesThatLookLikeFields",
                                                          Fields{{"deck", "2"}, {"memo", "x&y=z#w"}},
                                                          Fields{{"deck", "2"}, {"memo", "x&y=z#w"}}},
                                           ParametersCase{"AKeyThatWouldSplitIsLeftOut",
                                                          Fields{{"a&b", "1"}, {"c", "2"}}, Fields{{"c", "2"}}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlayerTest, ALinkToThePageSendsItsQueryWithTheRequest)
{
    _server.setRoute(Player::kApiPath, R"({"error_cd":0})");
    // Goes the whole way of a link instead of storing the parameters by hand: the query is split
    // into deck and stage, kept for the page and sent in the same order.
    std::unique_ptr<KWUriParser> link(
        KWUriParser::initializeByNew("native://page/ccb_manual_player/?deck=3&stage=12", "", ""));
    ASSERT_NE(QOXScene::changePageWithUriParser(link.get()), nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return !requestsOn(Player::kApiPath).empty(); }));
    EXPECT_EQ(ownFields(requestsOn(Player::kApiPath)[0]), (Fields{{"deck", "3"}, {"stage", "12"}}));
}

TEST_F(PlayerTest, EnteringHidesTheFrameBarsAndTheBackground)
{
    open(R"({"error_cd":0})");
    KWScene* scene = shownScene();
    ASSERT_NE(scene, nullptr);
    // The scene may have no header or footer, so these are checked if present; the background is
    // required.
    if (scene->getHeaderLayer() != nullptr) {
        EXPECT_FALSE(scene->getHeaderLayer()->isVisible());
    }
    if (scene->getFooterLayer() != nullptr) {
        EXPECT_FALSE(scene->getFooterLayer()->isVisible());
    }
    ASSERT_NE(scene->getBackgroundLayer(), nullptr);
    EXPECT_FALSE(scene->getBackgroundLayer()->isVisible());
    EXPECT_TRUE(engine::NodeLoaderLibrary::getInstance()->isRegistered("MenuItemAnimationImage"));
}

// ---- replies ------------------------------------------------------------------------------------

struct ReplyCase {
    const char* label;
    std::string reply;
    // Counts the previews made, which is the number of usable paths and not the length of the
    // array in the reply.
    std::size_t previews;
    const char* music;
    // The exit's path on the server and the "last_timeline" it carries; empty path: no web exit.
    std::string exitPath;
    Fields exitQuery;
};

class PlayerReplyTest : public PlayerTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(PlayerReplyTest, PlaysEveryPathAndFollowsTheExitOnceAllHaveEnded)
{
    const ReplyCase& c = GetParam();
    open(c.reply);
    EXPECT_EQ(previews().size(), c.previews);
    EXPECT_EQ(_audio->musicPath(), c.music);
    // Exactly one start of the music: a second call with the same path would restart it.
    EXPECT_EQ(audioCalls("playBackgroundMusic", c.music), 1);

    // Without an exit the test can only wait: two seconds go by, the page must still be shown and
    // no quest page may have been asked for.
    if (c.exitPath.empty()) {
        _driver.stepSeconds(2.0);
        settle();
        EXPECT_NE(page(), nullptr);
        EXPECT_EQ(requestsOn("quest/list").size(), 0u);
        return;
    }
    ASSERT_TRUE(_driver.stepUntil([&] { return !requestsOn(c.exitPath).empty(); }));
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_WEB);
    // Runs on for a second after the first exit request, so that a repeated exit would show up in
    // the count below.
    _driver.stepSeconds(1.0);
    settle();
    const auto exits = requestsOn(c.exitPath);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].queryFields, c.exitQuery);
}

// A reply without "bgm" falls back to number 2, so kMusic2 is expected there. A file that cannot
// be read still gets a preview, which ends at once and so lets the exit go ahead. Elements that
// are no usable name get no preview: of 12, "none", null and "short.ccbi" one remains. The same
// goes for names with a scheme, an absolute path or "..". Without paths no preview ever ends, so
// the exit is not followed even though the reply names one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerReplyTest,
    ::testing::Values(
        // The long file ends last: its timeline goes with the exit.
        ReplyCase{"TwoPaths", R"({"error_cd":0,"paths":["long.ccbi","short.ccbi"],"bgm":7,"url_exited":"quest/list"})",
                  2, kMusic7, "quest/list", Fields{{"last_timeline", "long_end"}}},
        ReplyCase{"NoBgm", R"({"error_cd":0,"paths":["short.ccbi"],"url_exited":"quest/list"})", 1, kMusic2,
                  "quest/list", Fields{{"last_timeline", "short_end"}}},
        ReplyCase{"ExitWithAQuery",
                  R"({"error_cd":0,"paths":["short.ccbi"],"url_exited":"quest/list?area=3&sort=new"})", 1, kMusic2,
                  "quest/list", Fields{{"area", "3"}, {"sort", "new"}, {"last_timeline", "short_end"}}},
        ReplyCase{"FilesThatCannotBeRead", R"({"error_cd":0,"paths":["no_such_file.ccbi"],"url_exited":"quest/list"})",
                  1, kMusic2, "quest/list", Fields{{"last_timeline", ""}}},
        ReplyCase{"OtherElementsAndTheMarkerSkipped",
                  R"({"error_cd":0,"paths":[12,"none",null,"short.ccbi"],"url_exited":"quest/list"})", 1, kMusic2,
                  "quest/list", Fields{{"last_timeline", "short_end"}}},
        ReplyCase{"NamesOutsideTheResourcesSkipped",
                  R"({"error_cd":0,"paths":["https://example.invalid/short.ccbi","/tmp/short.ccbi","../short.ccbi",
                      "short.ccbi"],"url_exited":"quest/list"})",
                  1, kMusic2, "quest/list", Fields{{"last_timeline", "short_end"}}},
        ReplyCase{"NoUrlExited", R"({"error_cd":0,"paths":["short.ccbi"],"bgm":7})", 1, kMusic7, "", {}},
        ReplyCase{"NoPaths", R"({"error_cd":0,"url_exited":"quest/list"})", 0, kMusic2, "", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlayerTest, ANativeExitRunsItsActionWithTheTimelineAsAQueryField)
{
    open(R"({"error_cd":0,"paths":["short.ccbi"],"url_exited":"native://page/mypage/?from=ccb"})");
    auto* scene = dynamic_cast<QOXScene*>(shownScene());
    ASSERT_NE(scene, nullptr);
    // The parameters are absent until the native action has run, so their appearance marks the
    // exit. The scene is still the same object, since the test keeps using the pointer it took
    // before.
    ASSERT_TRUE(_driver.stepUntil([&] { return scene->getUrlParametersById(1) != nullptr; }, 120));
    engine::Dictionary* query = scene->getUrlParametersById(1);
    // The URL's own field has to survive beside the added one.
    EXPECT_EQ(DataConverter::toString(query->objectForKey("from"), ""), "ccb");
    EXPECT_EQ(DataConverter::toString(query->objectForKey("last_timeline"), ""), "short_end");
}

TEST_F(PlayerTest, ASecondReplyKeepsTheFirstFilesMusicAndExit)
{
    // The long file keeps the first playback running while the second reply comes in.
    open(R"({"error_cd":0,"paths":["long.ccbi"],"url_exited":"quest/list?from=first"})");
    _server.setRoute(Player::kApiPath, R"({"error_cd":0,"paths":["short.ccbi","short.ccbi"],"bgm":7,
                                          "url_exited":"quest/list?from=second"})");
    // Asks again on the same page, this time with two paths, other music and another exit, so that
    // taking over any of the three would be seen.
    _player->requestPlayBackInfo();
    // The busy indicator goes when the page has handled the second reply.
    ASSERT_TRUE(_driver.stepUntil([&] { return requestsOn(Player::kApiPath).size() == 2 && !busy(); }));
    // One preview, not two or three: the second reply neither replaces the previews nor adds to
    // them.
    ASSERT_EQ(previews().size(), 1u);
    ASSERT_TRUE(_driver.stepUntil([&] { return !requestsOn("quest/list").empty(); }));
    settle();
    const auto exits = requestsOn("quest/list");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].queryFields, (Fields{{"from", "first"}, {"last_timeline", "long_end"}}));
    // Music 7 appears in the second reply alone, so a single start of it would mean that reply had
    // been applied.
    EXPECT_EQ(audioCalls("playBackgroundMusic", kMusic7), 0);
}

// ---- the exit URL -------------------------------------------------------------------------------

struct ExitUrlCase {
    const char* label;
    std::string url;
    std::string name;
    std::string expected;
};

// Needs no engine fixture, because makeExitUrl is static and works on strings alone.
class ExitUrlTest : public ::testing::TestWithParam<ExitUrlCase> {};

TEST_P(ExitUrlTest, TheTimelineIsOneQueryFieldOfTheUrl)
{
    EXPECT_EQ(Player::makeExitUrl(GetParam().url, GetParam().name), GetParam().expected);
}

// The joining sign depends on the URL: "?" when there is no query, "&" behind an existing field,
// and nothing when the URL already ends in "?". A fragment stays last, so "quest/list?a=1#top"
// takes the field before "#top". In the name "&", "#" and "%" become %26, %23 and %25; unescaped,
// they would end the field or be read as an escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitUrlTest,
    ::testing::Values(ExitUrlCase{"NoQuery", "quest/list", "end", "quest/list?last_timeline=end"},
                      ExitUrlCase{"WithQuery", "quest/list?a=1", "end", "quest/list?a=1&last_timeline=end"},
                      ExitUrlCase{"EmptyQuery", "quest/list?", "end", "quest/list?last_timeline=end"},
                      ExitUrlCase{"Fragment", "quest/list?a=1#top", "end", "quest/list?a=1&last_timeline=end#top"},
                      ExitUrlCase{"NameThatWouldSplit", "quest/list", "a&b#c%d",
                                  "quest/list?last_timeline=a%26b%23c%25d"},
                      ExitUrlCase{"EmptyName", "native://top/", "", "native://top/?last_timeline="}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- reply conversion ---------------------------------------------------------------------------

TEST(PlayBackConverterTest, TurnsTheReplyIntoTheDataSourcesEntries)
{
    KWJSON* json = KWJSON::createWithJSONString(R"({"paths":["a.ccbi",3],"url_exited":"quest/x","bgm":5})");
    ASSERT_NE(json, nullptr);
    auto* source = CCCB::ManualPlay::DataSource::create();
    source->setup(json);
    ASSERT_NE(source->getPlayingFilePaths(), nullptr);
    // The number 3 is no path but keeps its place as "none", so the array still has two entries.
    // The page skips that marker later, when it makes its previews.
    ASSERT_EQ(source->getPlayingFilePaths()->count(), 2u);
    EXPECT_EQ(DataConverter::toString(source->getPlayingFilePaths()->getObjectAtIndex(0), ""), "a.ccbi");
    EXPECT_EQ(DataConverter::toString(source->getPlayingFilePaths()->getObjectAtIndex(1), ""), "none");
    EXPECT_EQ(source->getURLOfExited(), "quest/x");
    EXPECT_EQ(source->getBgmNo(), 5);

    // An empty reply gives usable defaults rather than nulls: an empty array, the marker "none"
    // for the exit and music number 2. It also shows that a second setup replaces the earlier
    // entries.
    source->setup(KWJSON::createWithJSONString("{}"));
    ASSERT_NE(source->getPlayingFilePaths(), nullptr);
    EXPECT_EQ(source->getPlayingFilePaths()->count(), 0u);
    EXPECT_EQ(source->getURLOfExited(), "none");
    EXPECT_EQ(source->getBgmNo(), 2);

    auto* converter = CCCB::ManualPlay::JsonConverter::PlayBack::create();
    // The converter accepts a missing reply and answers with empty containers, so its callers can
    // read the result without a null check.
    EXPECT_EQ(converter->all(nullptr)->count(), 0u);
    EXPECT_EQ(converter->paths(nullptr)->count(), 0u);
    // Without any source the paths are null, unlike the empty array that an empty reply gives,
    // while the music number keeps its default of 2.
    source->setSource(nullptr);
    EXPECT_EQ(source->getPlayingFilePaths(), nullptr);
    EXPECT_EQ(source->getURLOfExited(), "");
    EXPECT_EQ(source->getBgmNo(), 2);
    // No fixture does this here, so the objects made by create() are released by hand, after their
    // last use.
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
