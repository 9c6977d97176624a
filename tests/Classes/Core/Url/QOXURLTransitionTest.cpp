#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Connection/ServerSettings.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/PropertyList.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class PlainScene : public KWScene {
public:
    static PlainScene* create() { return engine::createWithInit<PlainScene>(); }
};

constexpr const char* kServerRoot = "https://game.example:4430/";

class QOXURLTransitionTest : public SceneTestFixture {
protected:
    QOXURLTransitionTest() : SceneTestFixture(1.0f / 60.0f) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        ASSERT_TRUE(ServerSettings::setGameServerUrl(kServerRoot));
        WebScene::_accessUrl.clear();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(_dir.file("pack/sounds")));
        auto* mapping = engine::Dictionary::create();
        mapping->setObject(engine::String::create("sounds/bgm/bgm_004.mp3"), "4");
        mapping->setObject(engine::String::create("sounds/web/se/ok.mp3"), "9");
        ASSERT_TRUE(engine::PropertyList::writeToFile(mapping, _dir.file("pack/sounds/mapping.plist")));
        files->addSearchPath(_dir.file("pack/"));
        AudioManager::resetForTests();
        _start = PlainScene::create();
        director()->runWithScene(_start);
        _driver.stepFrames(1);
        _log.emplace();
    }

    void TearDown() override
    {
        _log.reset();
        WebScene::_accessUrl.clear();
        SceneTestFixture::TearDown();
    }

    void follow(const std::string& url)
    {
        QOXURLTransition::create()->transition(url);
        // One frame: the scene changes, and a web scene has not yet taken its access URL.
        _driver.stepFrames(1);
    }

    int calls(const std::string& name, const std::string& firstArgument) const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            count += call.name == name && !call.args.empty() && call.args[0] == firstArgument;
        }
        return count;
    }

    std::vector<std::string> browserCalls() const
    {
        std::vector<std::string> urls;
        for (const engine::JavaCall& call : _platform->calls()) {
            if (call.method == "launchUrl") {
                urls.push_back(call.args.at(0));
            }
        }
        return urls;
    }

    PlainScene* _start = nullptr;
    std::optional<testsupport::LogCapture> _log;
};

// ---- where a URL leads --------------------------------------------------------------------------

using Destination = QOXURLTransition::Destination;

struct RouteRow {
    const char* name;
    std::string url;
    Destination destination;
    // The access URL the web scene gets, or the URL the browser gets.
    std::string target;
};

class QOXURLTransitionRouteTest : public QOXURLTransitionTest, public ::testing::WithParamInterface<RouteRow> {};

TEST_P(QOXURLTransitionRouteTest, LeadsToItsPlaceAndNowhereElse)
{
    const RouteRow& row = GetParam();
    follow(row.url);
    const bool web = row.destination == Destination::WebScene;
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), web ? scene_def::SCENE_WEB : _start->getSceneId());
    EXPECT_EQ(WebScene::_accessUrl, web ? row.target : "");
    EXPECT_EQ(browserCalls(), row.destination == Destination::Browser ? std::vector<std::string>{row.target}
                                                                      : std::vector<std::string>{});
    EXPECT_EQ(_log->contains("refused"), row.destination == Destination::Refused);
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 0) << "only native links sound";
}

INSTANTIATE_TEST_SUITE_P(
    Urls, QOXURLTransitionRouteTest,
    ::testing::Values(
        RouteRow{"ServerPath", "quest/list?area=3", Destination::WebScene, "quest/list?area=3"},
        RouteRow{"RootedServerPath", "/err/ver", Destination::WebScene, "/err/ver"},
        RouteRow{"ServerPathWithColonInQuery", "quest/list?t=12:30", Destination::WebScene, "quest/list?t=12:30"},
        RouteRow{"GameServerUrl", "https://game.example:4430/quest/list?a=%7B1%7D", Destination::WebScene,
                 "/quest/list?a={1}"},
        RouteRow{"GameServerUrlInCapitals", "HTTPS://GAME.EXAMPLE:4430/mypage/index", Destination::WebScene,
                 "/mypage/index"},
        RouteRow{"GameServerRoot", "https://game.example:4430", Destination::WebScene, "/"},
        RouteRow{"PlainHttpToTheServerHost", "http://game.example:4430/x", Destination::Browser,
                 "http://game.example:4430/x"},
        RouteRow{"OtherPort", "https://game.example:4431/x", Destination::Browser, "https://game.example:4431/x"},
        RouteRow{"OtherHost", "https://example.org/news", Destination::Browser, "https://example.org/news"},
        RouteRow{"ServerHostAsUserPart", "https://game.example:4430@evil.example/x", Destination::Browser,
                 "https://game.example:4430@evil.example/x"},
        RouteRow{"ServerHostAsPrefix", "https://game.example.evil.example:4430/", Destination::Browser,
                 "https://game.example.evil.example:4430/"},
        RouteRow{"File", "file:///etc/passwd", Destination::Refused, ""},
        RouteRow{"JavaScript", "javascript:alert(1)", Destination::Refused, ""},
        RouteRow{"JavaScriptInCapitals", "JavaScript:alert(1)", Destination::Refused, ""},
        RouteRow{"Data", "data:text/html,<b>x</b>", Destination::Refused, ""},
        RouteRow{"Intent", "intent://scan/#Intent;scheme=zxing;end", Destination::Refused, ""},
        RouteRow{"Market", "market://details?id=com.example", Destination::Refused, ""},
        RouteRow{"NativeInCapitals", "NATIVE://top", Destination::Refused, ""}),
    [](const ::testing::TestParamInfo<RouteRow>& info) { return std::string(info.param.name); });

TEST_F(QOXURLTransitionTest, TheRuleIsOpenToOtherHosts)
{
    EXPECT_EQ(QOXURLTransition::routeOf("").destination, Destination::None);
    EXPECT_EQ(QOXURLTransition::routeOf("native://page/deck/").destination, Destination::Native);
    EXPECT_EQ(QOXURLTransition::routeOf("https://example.org/").destination, Destination::Browser);
    EXPECT_TRUE(QOXURLTransition::isWebUrl("HTTP://example.org/"));
    EXPECT_FALSE(QOXURLTransition::isWebUrl("quest/list"));
    EXPECT_FALSE(QOXURLTransition::isWebUrl("intent://x"));
}

TEST_F(QOXURLTransitionTest, AGameServerUrlOutsideTheRootsFolderIsRefused)
{
    ASSERT_TRUE(ServerSettings::setGameServerUrl("https://game.example:4430/app/"));
    follow("https://game.example:4430/admin/");
    EXPECT_EQ(shownScene(), _start);
    EXPECT_TRUE(browserCalls().empty());
    EXPECT_TRUE(_log->contains("outside the server root"));
    follow("https://game.example:4430/app/quest/list");
    EXPECT_EQ(WebScene::_accessUrl, "/quest/list");
}

// ---- native menu pages ----------------------------------------------------------------------------

TEST_F(QOXURLTransitionTest, TheNativePageUrlNamesThePageByItsKey)
{
    EXPECT_EQ(QOXURLTransition::getUrlToTransitionToNativePage(16), "native://page/deck/");
    EXPECT_EQ(QOXURLTransition::getUrlToTransitionToNativePage(18), "native://page/ccb_manual_player/");
    EXPECT_EQ(QOXURLTransition::getUrlToTransitionToNativePage(0), "native://page//");
    EXPECT_EQ(QOXURLTransition::getUrlToTransitionToNativePage(99), "native://page//");
}

TEST_F(QOXURLTransitionTest, ANativePageUrlOpensThePageWithItsParameters)
{
    follow(QOXURLTransition::getUrlToTransitionToNativePage(20) + "?card_id=7&category=2");
    auto* menu = dynamic_cast<QOXScene*>(shownScene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPageId(), 20);
    engine::Dictionary* parameters = menu->getUrlParametersById(20);
    ASSERT_NE(parameters, nullptr);
    auto text = [parameters](const char* key) {
        const engine::String* value = parameters->valueForKey(key);
        return value != nullptr ? value->getString() : std::string("(none)");
    };
    EXPECT_EQ(text("card_id"), "7");
    EXPECT_EQ(text("category"), "2");
    EXPECT_EQ(menu->getUrlParametersById(16), nullptr);
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 1);

    // The menu scene that runs shows the next page itself and keeps only the last link's query.
    follow("native://page/deck/");
    EXPECT_EQ(shownScene(), menu);
    EXPECT_EQ(menu->getPageId(), 16);
    EXPECT_EQ(menu->getUrlParametersById(20), nullptr);
    ASSERT_NE(menu->getUrlParametersById(16), nullptr);
    EXPECT_EQ(menu->getUrlParametersById(16)->count(), 0u);
}

TEST_F(QOXURLTransitionTest, APageKeyOfNoPageLeavesTheScreenAsItIs)
{
    follow("native://page/nosuchpage/?a=1");
    EXPECT_EQ(shownScene(), _start);
    EXPECT_TRUE(_log->contains("\"nosuchpage\""));
}

TEST_F(QOXURLTransitionTest, AnEmptyUrlDoesNothing)
{
    follow("");
    EXPECT_EQ(shownScene(), _start);
    EXPECT_TRUE(_audio->calls().empty());
}

TEST_F(QOXURLTransitionTest, AServerUrlOpensTheWebSceneThere)
{
    follow("quest/list?area=3&tab=%7B1%7D");
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_WEB);
    EXPECT_EQ(WebScene::_accessUrl, "quest/list?area=3&tab={1}");
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 0);
}

TEST_F(QOXURLTransitionTest, AnAudioLinkSoundsThenPlaysTheNumberedSound)
{
    follow("native://audio/4");
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 1);
    EXPECT_EQ(calls("playBackgroundMusic", "sounds/bgm/bgm_004.mp3"), 1);
    follow("native://audio/9/loop");
    EXPECT_EQ(calls("playEffect", "sounds/web/se/ok.mp3"), 1);
    EXPECT_EQ(shownScene(), _start);
}

TEST_F(QOXURLTransitionTest, AnAudioLinkForNumberZeroStopsSounds)
{
    follow("native://audio/4");
    _audio->clearCalls();
    follow("native://audio/0/bgm");
    int stops = 0;
    for (const engine::AudioCall& call : _audio->calls()) {
        stops += call.name == "stopBackgroundMusic";
    }
    EXPECT_EQ(stops, 1);
}

TEST_F(QOXURLTransitionTest, ALinkOfAnUnknownWordOnlySoundsAndSaysSo)
{
    follow("native://nosuchword/1");
    EXPECT_EQ(shownScene(), _start);
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 1);
    EXPECT_TRUE(_log->contains("\"nosuchword\""));
}

} // namespace
