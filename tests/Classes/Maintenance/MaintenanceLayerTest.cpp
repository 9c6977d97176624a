/*
 * Checks the maintenance screen: the notice it builds from the server's reply, its two buttons,
 * and where the answer to a version check takes the game. A reply is stored statically before the
 * scene is created, the scene runs one frame, and the layer is taken from the top of its content
 * stack. Button tests send real requests to a loopback server and step frames until the busy
 * indicator ends, while others call the layer's answer handler directly. Outcomes are read from
 * the shown scene, the alert, the recorded sounds and the server's request list.
 */
#include "Classes/Core/Scene/ServerSceneTestFixture.h"

#include "Battle/BaseLayer/BattleScene.h"
#include "Battle/BattleDataManager.h"
#include "Connection/ServerSettings.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Battle/BaseLayer/BattleScene.h"
#include "Maintenance/MaintenanceLayer.h"
#include "Maintenance/MaintenanceScene.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Array.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/KeptBattle.h"
#include "support/LogCapture.h"
#include "server/LoopbackGameServer.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The texts the screen is built from, distinct enough to tell which one shows.
constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>MaintenanceLayer_001</key><string>[closed]</string>
    <key>MaintenanceLayer_002</key><string>[from] </string>
    <key>MaintenanceLayer_003</key><string>[until done]</string>
    <key>MaintenanceLayer_004</key><string>[window] </string>
    <key>ConnectionError_Retry</key><string>[retry]</string>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
</dict>
</plist>
)";

// The layout's buttons.
constexpr int kUpdateButtonTag = 1;
constexpr int kLobiButtonTag = 2;

// Which battle save exists before the answer arrives. None writes no file; the other three write
// one that differs in its ended and tutorial flags.
enum class SavedBattle { None, Battle, Tutorial, Ended };

constexpr const char* kVersionCheckPath = "ver/cf";
// The default answer of the version check; it keeps the game on the maintenance scene unless a
// test sets another route.
constexpr const char* kStillInMaintenance = R"({"error_cd": 999998})";

class MaintenanceLayerTest : public ServerSceneTestFixture {
protected:
    MaintenanceLayerTest() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        // The base setup comes first, as the route is set on the server that the base fixture
        // provides.
        ServerSceneTestFixture::SetUp();
        // The update button asks the loopback game server.
        _server.setRoute(kVersionCheckPath, kStillInMaintenance);
    }

    static KWJSON* parse(const std::string& text) { return KWJSON::createWithJSONString(text.c_str()); }

    // The maintenance scene running with the reply kept, after its first frame.
    MaintenanceLayer* enterWithReply(const std::string& reply)
    {
        // The scene is created from its id alone and gets the reply from this static store, so the
        // reply has to be in place first.
        MaintenanceScene::setDownloadJsonList(parse(reply));
        KWScene* scene = SceneManager::sharedManager()->create(scene_def::SCENE_MAINTENANCE);
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        _driver.stepFrames(1);
        return layerOf(scene);
    }

    static MaintenanceLayer* layerOf(KWScene* scene)
    {
        // Gives null for a missing scene, an empty stack or a top layer of another type, so one
        // null check in the test covers these cases.
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        if (stack == nullptr || stack->count() == 0) {
            return nullptr;
        }
        return dynamic_cast<MaintenanceLayer*>(stack->getLastObject());
    }

    static std::string noticeOf(MaintenanceLayer* layer)
    {
        engine::Label* label = layer != nullptr ? layer->getMaintenanceText() : nullptr;
        return label != nullptr ? label->getString() : "(no label)";
    }

    void tapButton(MaintenanceLayer* layer, int tag)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getChildByTag(tag));
        // A failed assertion here leaves just this helper; the calling test runs on and fails
        // later at its own checks.
        ASSERT_NE(button, nullptr) << "the layout has button " << tag;
        engine::Size size = button->getContentSize();
        // The middle is computed in the button's own space and then converted, so the tap lands
        // right wherever the layout puts or nests the button.
        _touches.tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    }

    int decideSounds() const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            // The comparison adds 1 or 0. Checking that there are arguments before reading the
            // first keeps calls without any from being indexed out of range.
            count += call.name == "playEffect" && !call.args.empty() && call.args[0] == MaintenanceLayer::kDecideSound;
        }
        return count;
    }

    // Version checks the server has seen, once every request sent so far has been answered.
    int versionChecks()
    {
        // Without waiting here, a request still on its way could be missed and the count would
        // depend on timing.
        engine::HttpClient::getInstance()->drain();
        int checks = 0;
        for (const server::LoopbackGameServer::Request& request : _server.requests()) {
            checks += request.path == kVersionCheckPath;
        }
        return checks;
    }

    // Runs frames until the check's answer has been handled (the indicator goes with it).
    // The answer ends the busy indicator; a battle scene it leads to shows its own as it enters,
    // until its battle layer is there.
    bool answerArrives()
    {
        return _driver.stepUntil([&] { return !busy() || dynamic_cast<BattleScene*>(shownScene()) != nullptr; });
    }

    // No recorded progress state counts as not busy.
    bool busy() const { return _activity->isProgressShow().value_or(false); }

    static void writeSavedBattle(SavedBattle kind)
    {
        if (kind == SavedBattle::None) {
            return;
        }
        // The first flag marks an ended battle and the third a tutorial one, so a plain battle
        // save has all four false.
        ASSERT_TRUE(
            testsupport::writeKeptBattle({kind == SavedBattle::Ended, false, kind == SavedBattle::Tutorial, false}));
    }

    testsupport::TouchInjector _touches{_driver};
};

// ---- the notice -------------------------------------------------------------------------------

struct NoticeCase {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
    // The whole label text, with heading, blank line and message, so that spacing and line breaks
    // are checked too.
    const char* expected;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const NoticeCase& c, std::ostream* out)
{
    *out << c.name;
}

class MaintenanceNoticeTest : public MaintenanceLayerTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(MaintenanceNoticeTest, TheNoticeFollowsTheDatesOfTheReply)
{
    const NoticeCase& c = GetParam();
    // The values are pasted into the JSON without escaping, so a case text must not contain quotes
    // or backslashes.
    std::string reply = std::string(R"({"error_cd": 999998, "date_from": ")") + c.from + R"(", "date_to": ")" + c.to +
                        R"(", "message": ")" + c.message + R"("})";
    MaintenanceLayer* layer = enterWithReply(reply);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(noticeOf(layer), c.expected);
}

// The all-zero date stands for no date. A start alone is open-ended, both dates form a window,
// neither gives the closed text, and an end alone leaves the heading empty. Times are cut to the
// minute, not rounded: 15:00:59 shows as 15:00. The two line breaks stay even when the message is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Dates, MaintenanceNoticeTest,
    ::testing::Values(NoticeCase{"StartOnly", "2015-04-06 15:00:00", "0000-00-00 00:00:00", "Back soon",
                                 "[from] 2015-04-06 15:00 〜 [until done]\n\nBack soon"},
                      NoticeCase{"NeitherDate", "0000-00-00 00:00:00", "0000-00-00 00:00:00", "Back soon",
                                 "[closed]\n\nBack soon"},
                      NoticeCase{"EndOnly", "0000-00-00 00:00:00", "2015-04-06 18:30:00", "Back soon", "\n\nBack soon"},
                      NoticeCase{"BothDatesSecondsCut", "2015-04-06 15:00:59", "2015-04-06 18:30:01", "メンテナンス中",
                                 "[window] 2015-04-06 15:00 〜 2015-04-06 18:30\n\nメンテナンス中"},
                      NoticeCase{"NoMessage", "0000-00-00 00:00:00", "0000-00-00 00:00:00", "", "[closed]\n\n"}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST_F(MaintenanceLayerTest, AScreenThatMeetsMaintenanceHandsTheReplyOverAndSwitches)
{
    KWScene* title = SceneManager::sharedManager()->create(scene_def::SCENE_TITLE);
    director()->runWithScene(title);
    _driver.stepFrames(1);

    title->toMaintenance(
        parse(R"({"error_cd": 999998, "date_from": "0000-00-00 00:00:00", "date_to": "0000-00-00 00:00:00",)"
              R"( "message": "Upgrading"})"));
    // The switch is not immediate; these frames let the new scene take over before it is examined.
    _driver.stepFrames(2);

    ASSERT_EQ(shownScene()->getSceneId(), scene_def::SCENE_MAINTENANCE);
    EXPECT_EQ(noticeOf(layerOf(shownScene())), "[closed]\n\nUpgrading");
}

TEST_F(MaintenanceLayerTest, KeepingAReplyLetsGoOfTheOneBefore)
{
    // Holding a reference here keeps the object alive after the store drops it, so that its count
    // can still be read.
    engine::RefPtr<KWJSON> first(parse(R"({"message": "first"})"));
    const unsigned int before = first->getReferenceCount();
    MaintenanceScene::setDownloadJsonList(first.get());
    // Storing the object that is already kept must neither add a second reference nor free it. The
    // count goes from the starting value to one more, stays there, and returns when the second
    // reply replaces it.
    MaintenanceScene::setDownloadJsonList(first.get());
    KWJSON* second = parse(R"({"message": "second"})");
    MaintenanceScene::setDownloadJsonList(second);
    EXPECT_EQ(first->getReferenceCount(), before) << "kept once, let go once";
    EXPECT_EQ(MaintenanceScene::getDownloadJsonList(), second);
}

// ---- the buttons ------------------------------------------------------------------------------

TEST_F(MaintenanceLayerTest, TappingUpdateTwiceWhileTheCheckRunsSendsOneCheck)
{
    MaintenanceLayer* layer = enterWithReply(kStillInMaintenance);
    ASSERT_NE(layer, nullptr);

    tapButton(layer, kUpdateButtonTag);
    // The second tap falls while the first check is still out. It plays the sound but must not
    // send another request.
    tapButton(layer, kUpdateButtonTag);
    EXPECT_EQ(decideSounds(), 2) << "every tap sounds";
    EXPECT_TRUE(busy());
    ASSERT_TRUE(answerArrives());
    EXPECT_EQ(versionChecks(), 1);
    const server::LoopbackGameServer::Request check = _server.requests().front();
    EXPECT_EQ(check.method, "POST");
    EXPECT_FALSE(check.field("ad_id").has_value()) << "the maintenance screen sends no advertising id";
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_MAINTENANCE);

    // Once the answer is in, the button asks again.
    tapButton(layer, kUpdateButtonTag);
    ASSERT_TRUE(answerArrives());
    // The server's list runs on through the test, so this is the earlier check plus the new one.
    EXPECT_EQ(versionChecks(), 2);
}

TEST_F(MaintenanceLayerTest, AnAnswerAfterTheScreenIsGoneReachesNobody)
{
    using namespace std::chrono_literals;
    // A success answer would normally lead to another scene, so a callback that wrongly reached
    // someone would be visible.
    _server.setRoute(kVersionCheckPath, R"({"error_cd": 0})");
    // The delay keeps the answer back long enough for the screen to be replaced first.
    _server.failNext(server::LoopbackGameServer::Fault::stallFor(300ms));
    MaintenanceLayer* layer = enterWithReply(kStillInMaintenance);
    ASSERT_NE(layer, nullptr);
    tapButton(layer, kUpdateButtonTag);
    // Waiting until the server has the request makes sure the check is really under way when the
    // scene goes.
    ASSERT_TRUE(_driver.stepUntil([&] { return _server.requestCount() == 1; }));

    // The screen goes (and is destroyed) while its check is out.
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
    _driver.stepFrames(2);
    ASSERT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
    // The title takes the indicator down as it enters; up again, it shows whether the answer
    // reached anyone.
    Loading::show();

    // First the delayed answer has to arrive, then the frames give its delivery time to run.
    // Without both, the checks below could pass merely because nothing had happened yet.
    engine::HttpClient::getInstance()->drain();
    _driver.stepFrames(10);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE) << "the answer led nowhere";
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_TRUE(busy()) << "nobody took the answer, so nobody dismissed the indicator";
}

TEST_F(MaintenanceLayerTest, TheCommunityButtonOnlySounds)
{
    MaintenanceLayer* layer = enterWithReply(R"({"error_cd": 999998})");
    ASSERT_NE(layer, nullptr);
    tapButton(layer, kLobiButtonTag);
    EXPECT_EQ(decideSounds(), 1);
    EXPECT_EQ(versionChecks(), 0);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_MAINTENANCE);
}

// ---- the answer to the update -----------------------------------------------------------------

struct RouteCase {
    const char* name;
    // The decoded answer; null when none could be decoded.
    const char* reply;
    // False makes the server close the connection without an answer; the reply field is then not
    // used.
    bool responded;
    // Sets the stored tutorial flag, which is separate from the tutorial mark inside a battle
    // save.
    bool tutorialFlag;
    SavedBattle saved;
    // Where the game goes; the maintenance scene when it stays.
    scene_def::SceneId scene;
    // The alert that shows; empty for none.
    const char* alert;
    // Sounds played by handling the answer, without the one from the tap that started the check.
    int decideSounds;
};

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

class MaintenanceRouteTest : public MaintenanceLayerTest, public ::testing::WithParamInterface<RouteCase> {
protected:
    // The server answers the check with the case's answer.
    void answerWith(const RouteCase& c)
    {
        // This is tested before the null reply because the case without a response has a null
        // reply too; the other order would send it garbage text instead of a dropped connection.
        if (!c.responded) {
            _server.failNext(server::LoopbackGameServer::Fault::closeWithoutAnswer());
        } else if (c.reply == nullptr) {
            // The raw route sends the text as it stands, and since it is not valid base64 the game
            // cannot decode an answer from it.
            _server.setRawRoute(kVersionCheckPath, "not base64 at all!", "text/plain");
        } else {
            _server.setRoute(kVersionCheckPath, c.reply);
        }
    }
};

TEST_P(MaintenanceRouteTest, EachAnswerLeadsWhereItShould)
{
    const RouteCase& c = GetParam();
    // The save and the flag have to exist before the answer is handled, since together with the
    // code they decide the route.
    writeSavedBattle(c.saved);
    if (c.tutorialFlag) {
        engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
    }
    answerWith(c);
    MaintenanceLayer* layer = enterWithReply(R"({"error_cd": 999998, "message": "old"})");
    ASSERT_NE(layer, nullptr);
    tapButton(layer, kUpdateButtonTag);
    ASSERT_TRUE(busy());
    // The tap itself played the decide sound; clearing it leaves the count below to the answer
    // alone.
    _audio->clearCalls();

    ASSERT_TRUE(answerArrives()) << "the answer ends the busy indicator";
    // Counted before the next scene runs: the web scene's first page makes its own click.
    EXPECT_EQ(decideSounds(), c.decideSounds);
    _driver.stepFrames(2);
    // One check means that the answer did not start another by itself, even where an alert offers
    // a retry.
    EXPECT_EQ(versionChecks(), 1);

    EXPECT_EQ(shownScene()->getSceneId(), c.scene);
    KWAlertLayer* alert = alertOnScreen();
    if (*c.alert == '\0') {
        EXPECT_EQ(alert, nullptr);
    } else {
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getMessage(), c.alert);
    }
    // The scene id alone does not tell which page the menu opened, so this route also checks the
    // page.
    if (c.scene == scene_def::SCENE_MENU_PAGE) {
        auto* menu = dynamic_cast<QOXScene*>(shownScene());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getPageId(), 27) << "the resource-update page";
    }
}

// Short name for the routes that leave the player on the maintenance screen.
constexpr scene_def::SceneId kStays = scene_def::SCENE_MAINTENANCE;

// No response offers a retry, while an answer that cannot be read, or has no numeric code, shows
// the contact text. For code 0 the tutorial flag outranks the save: a plain battle save leads to
// the tutorial battle with the flag and to the normal battle without it. No save or an ended one
// leads to the web scene. An unlisted code such as 100001 is appended to the retry text.
INSTANTIATE_TEST_SUITE_P(
    Replies, MaintenanceRouteTest,
    ::testing::Values(
        RouteCase{"NoResponse", nullptr, false, false, SavedBattle::None, kStays, "[retry]", 0},
        RouteCase{"Undecodable", nullptr, true, false, SavedBattle::None, kStays, "[contact]", 0},
        RouteCase{"EmptyDocument", "{}", true, false, SavedBattle::None, kStays, "[contact]", 0},
        RouteCase{"NoErrorCode", R"({"message": "hello"})", true, false, SavedBattle::None, kStays, "[contact]", 0},
        RouteCase{"NotAnObject", "[0]", true, false, SavedBattle::None, kStays, "[contact]", 0},
        RouteCase{"ResourceUpdate", R"({"error_cd": 1})", true, false, SavedBattle::None, scene_def::SCENE_MENU_PAGE,
                  "", 0},
        RouteCase{"StillInMaintenance", R"({"error_cd": 999998})", true, false, SavedBattle::None, kStays, "", 0},
        RouteCase{"OkDuringTheTutorial", R"({"error_cd": 0})", true, true, SavedBattle::Battle,
                  scene_def::SCENE_BATTLE_TUTORIAL, "", 1},
        RouteCase{"OkWithoutSave", R"({"error_cd": 0})", true, false, SavedBattle::None, scene_def::SCENE_WEB, "", 0},
        RouteCase{"OkWithEndedSave", R"({"error_cd": 0})", true, false, SavedBattle::Ended, scene_def::SCENE_WEB, "",
                  0},
        // A code that is not a number is an unreadable answer, not the success it would read as.
        RouteCase{"TextCode", R"({"error_cd": "0"})", true, false, SavedBattle::None, kStays, "[contact]", 0},
        RouteCase{"NullCode", R"({"error_cd": null})", true, false, SavedBattle::None, kStays, "[contact]", 0},
        RouteCase{"OkWithBattleSave", R"({"error_cd": 0})", true, false, SavedBattle::Battle, scene_def::SCENE_BATTLE,
                  "", 1},
        RouteCase{"OkWithTutorialSave", R"({"error_cd": 0})", true, false, SavedBattle::Tutorial,
                  scene_def::SCENE_BATTLE_TUTORIAL, "", 1},
        RouteCase{"OtherCode", R"({"error_cd": 100001})", true, false, SavedBattle::None, kStays,
                  "[retry]\n \nerror:100001", 0}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(MaintenanceLayerTest, StillInMaintenanceShowsTheNewNotice)
{
    MaintenanceLayer* layer = enterWithReply(R"({"error_cd": 999998, "message": "old"})");
    ASSERT_NE(layer, nullptr);
    KWJSON* next = parse(R"({"error_cd": 999998, "date_from": "2015-04-06 15:00:00",)"
                         R"( "date_to": "2015-04-06 18:30:00", "message": "new"})");
    // Calling the handler directly bypasses the server and the button, so the new notice can come
    // only from this reply.
    layer->onVersionChecked(next, true);
    // The pointers are compared: the handler has to keep this very object, replacing the reply the
    // scene was entered with.
    EXPECT_EQ(MaintenanceScene::getDownloadJsonList(), next);
    EXPECT_EQ(noticeOf(layer), "[window] 2015-04-06 15:00 〜 2015-04-06 18:30\n\nnew");
}

TEST_F(MaintenanceLayerTest, AfterNoResponseTheAlertSoundsAndAsksAgain)
{
    MaintenanceLayer* layer = enterWithReply(R"({"error_cd": 999998})");
    ASSERT_NE(layer, nullptr);
    layer->onVersionChecked(nullptr, false);
    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);

    // Presses the alert's button through its handler, without a touch, so the sound counted next
    // comes from the alert and not from a tapped layout button.
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_EQ(decideSounds(), 1);
    // The failed check was simulated and never reached the server, so the single request is the
    // retry.
    EXPECT_EQ(versionChecks(), 1);
    EXPECT_TRUE(busy());
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_MAINTENANCE);
}

TEST_F(MaintenanceLayerTest, AfterAnotherCodeTheAlertAsksAgain)
{
    MaintenanceLayer* layer = enterWithReply(R"({"error_cd": 999998})");
    ASSERT_NE(layer, nullptr);
    layer->onVersionChecked(parse(R"({"error_cd": 42})"), true);
    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);

    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_EQ(versionChecks(), 1);
    // Unlike the alert after no response, this one asks again without playing the decide sound.
    EXPECT_EQ(decideSounds(), 0);
}

TEST_F(MaintenanceLayerTest, AnUnreadableAnswerLeadsBackToTheTitle)
{
    MaintenanceLayer* layer = enterWithReply(R"({"error_cd": 999998})");
    ASSERT_NE(layer, nullptr);
    // An empty object is a response without a code, so it takes the unreadable route and not the
    // retry.
    layer->onVersionChecked(parse("{}"), true);
    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(okCaptionOf(alert), "O K");

    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    _driver.stepFrames(2);
    EXPECT_EQ(decideSounds(), 1);
    // Confirming this alert leaves for the title instead of asking the server again.
    EXPECT_EQ(versionChecks(), 0);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

TEST_F(MaintenanceLayerTest, WithoutItsLayoutTheSceneShowsItsBareFrame)
{
    // Resetting the file lookup takes the layout out of reach; the writable path is then set again
    // so that file writes still go to the test's own directory.
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->setWritablePath(_dir.path());
    KWScene* scene = SceneManager::sharedManager()->create(scene_def::SCENE_MAINTENANCE);
    ASSERT_NE(scene, nullptr);
    // Creation still succeeds without a layout: the scene exists, its content stack is empty, and
    // the log names the file that was wanted.
    EXPECT_TRUE(scene->isEmptyContentsLayerStack());
    EXPECT_TRUE(_log->contains(MaintenanceLayer::kLayoutFile));
}

} // namespace
