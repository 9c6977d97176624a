/*
 * Drives the download screen frame by frame against a loopback server and checks what the player
 * sees, what is stored and what the server was asked for. The shared set-up is a logged-in device
 * at data version 1.0.0 with a list of two archives for 1.1.0 already kept. The scene tests change
 * the login, the list or the server's answers before openScene, then step frames until a condition
 * holds. Two parameterised suites reuse that set-up for the replies to the list request and for
 * the choice of the running character. The last test checks how tips are drawn, without a scene or
 * a server.
 */
#include "Classes/Core/Scene/ServerSceneTestFixture.h"
#include "Classes/Resource/Update/UpdateTestArchives.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneManager.h"
#include "Download/Download.h"
#include "Download/DownloadCharacterLayer.h"
#include "Download/DownloadLayer.h"
#include "Download/DownloadScene.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/DownloadResumePoint.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/BattleCharacterForMotion.h"

#include "Battle/Character.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// The bracketed words let an expected message show which entry it came from and what was added to
// it: "[retry]\n \nerror:7" is the ConnectionError_Retry text with the code appended.
constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>ConnectionError_Retry</key><string>[retry]</string>
<key>ConnectionError_Retry_Contact</key><string>[contact]</string>
<key>DownloadLayer_001</key><string>[stall]</string>
<key>KWAlertLayer_001</key><string>[ok]</string>
</dict></plist>)";

// The tips lie in two categories, and all three differ, so a change of tip can be told from the
// label's text alone.
constexpr const char* kTips = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>battle</key><array><string>tip-a</string><string>tip-b</string></array>
<key>menu</key><array><string>tip-c</string></array>
</dict></plist>)";

// error_cd 0 lets the registration go on. Afterwards member_id is expected in the secure store
// under userId and num_key under numKey.
constexpr const char* kRegistered =
    R"({"error_cd": 0, "user_data": "ud-1", "num_key": "nk-2", "str_key": "sk-3", "member_id": "10042"})";

// The download scene against the loopback server: a kept list of two archives, the version
// report, and a registered device.
class DownloadSceneTest : public ServerSceneTestFixture {
protected:
    DownloadSceneTest() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        // A non-empty preRequestData is what makes the device count as logged in. Tests that need
        // the registration path overwrite it with an empty string.
        engine::SecureStore::getInstance()->setStringForKey("preRequestData", "login-blob");
        engine::UserDefault::getInstance()->setBoolForKey("tutoClearFlg", true);
        // It must differ from the list's 1.1.0, because versionStored takes the change to 1.1.0 as
        // the sign that the version report was accepted.
        engine::UserDefault::getInstance()->setStringForKey("dataVersion", "1.0.0");
        // The downloaded resources' probe files, so the version report names the new version.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const char* probe :
             {"images/character_skin/base/10011.png", "ccbi/tutorial/BattleTutoLayer.ccbi", "sounds/mapping.plist"}) {
            const std::string path = _dir.file(std::string("pack/") + probe);
            // The folder is the path up to its last slash, so sounds/mapping.plist needs
            // pack/sounds to exist before the file can be written.
            ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
            ASSERT_TRUE(files->writeStringToFile("probe", path));
        }
        // The address is put together from the list: its host ends in data/, then come the version
        // and the archive's name. The s segment is in neither, so the route has to spell it out.
        _server.setRawRoute("data/1.1.0/s/a.zip", makeTestArchive(_dir, "a", {{"texts/a.txt", "A"}}),
                            "application/zip");
        _server.setRawRoute("data/1.1.0/s/b.zip", makeTestArchive(_dir, "b", {{"texts/b.txt", "B"}}),
                            "application/zip");
        // With this code the new version gets stored. A code of 0 leads to an alert instead, as a
        // later test shows.
        _server.setRoute("ver/vdu", "{\"error_cd\":100000}");
        // The list is kept through a static call, outside any scene, so it has to be in place
        // before the scene opens.
        DownloadScene::setDownloadList(KWJSON::createWithJSONString(
            ("{\"error_cd\":1,\"host\":\"" + _server.url() + "data/\",\"versions\":{\"1.1.0\":[\"a.zip\",\"b.zip\"]}}")
                .c_str()));
    }

    void TearDown() override
    {
        // The kept list would otherwise outlive this test and be found by the next one.
        DownloadScene::setDownloadList(nullptr);
        QOXStaticDataCollection::destroy();
        ServerSceneTestFixture::TearDown();
    }

    // Gives null unless the download scene is shown and its container holds a DownloadLayer, so it
    // also serves as the condition that the screen is open. The layer belongs to the scene; look
    // it up again after a scene change rather than keeping the pointer.
    static DownloadLayer* layer()
    {
        KWScene* scene = shownScene();
        if (scene == nullptr || scene->getSceneId() != scene_def::SCENE_DOWNLOAD ||
            scene->getContainerLayer() == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getContainerLayer()->getChildren()) {
            if (auto* found = dynamic_cast<DownloadLayer*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // The extra text goes in just before the closing brace as it stands, so it must begin with a
    // comma, as in ,"dl_chara":{...}.
    std::string listJson(const std::string& extra = "") const
    {
        return "{\"error_cd\":1,\"host\":\"" + _server.url() +
               "data/\",\"versions\":{\"1.1.0\":[\"a.zip\",\"b.zip\"]}" + extra + "}";
    }

    // Replaces the list kept by SetUp, so it has an effect on the scene only when called before
    // openScene.
    void keepList(const std::string& json)
    {
        DownloadScene::setDownloadList(KWJSON::createWithJSONString(json.c_str()));
    }

    // Takes a path relative to the pack folder and makes the folders on the way. A failed ASSERT
    // here leaves this helper but not the test that called it.
    void writePackFile(const std::string& relative, const std::string& text)
    {
        const std::string path = _dir.file("pack/" + relative);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(files->writeStringToFile(text, path));
    }

    // Finds the alert by its tag among the direct children of the running scene and gives null
    // when there is none, so it can be polled while frames are stepped.
    static KWAlertLayer* sceneAlert()
    {
        return dynamic_cast<KWAlertLayer*>(director()->getRunningScene()->getChildByTag(KWAlertLayer::kTagAlert));
    }

    // Takes no arguments, so it can be passed to stepUntil as it is.
    static bool versionStored()
    {
        return engine::UserDefault::getInstance()->getStringForKey("dataVersion") == "1.1.0";
    }

    // An empty scene runs first so that there is a running scene for the download scene to
    // replace. It returns as soon as the layer exists, when the archives may still be on their
    // way.
    void openScene()
    {
        director()->runWithScene(KWScene::create());
        SceneManager::sharedManager()->replace(scene_def::SCENE_DOWNLOAD);
        ASSERT_TRUE(_driver.stepUntil([] { return layer() != nullptr; }));
    }

    testsupport::TouchInjector _touches{_driver};
};

TEST_F(DownloadSceneTest, WithALoginTheKeptListIsDownloadedReportedAndTheFinishButtonLeadsOn)
{
    openScene();
    EXPECT_EQ(layer()->getUrls().size(), 2u);
    // Once the new version is stored, both archives and the report are done, so the labels below
    // can be read without further waiting.
    ASSERT_TRUE(_driver.stepUntil(
        [] { return engine::UserDefault::getInstance()->getStringForKey("dataVersion") == "1.1.0"; }));
    EXPECT_EQ(layer()->getGaugePercent()->getString(), "100.00%");
    EXPECT_EQ(layer()->getFileCount()->getString(), "2 / 2");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("dataDlFinishCount", -1), 0);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(KWFileUtils::writablePathForApp("texts/b.txt")), "B");
    const auto requests = _server.requests();
    // Two archives and one report. Which archive was asked for first is left open; the report has
    // to be the last.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].path, "ver/vdu");
    EXPECT_EQ(requests[2].field("ver").value_or(""), "1.1.0");

    auto* button = dynamic_cast<engine::ControlButton*>(layer()->getChildByTag(DownloadLayer::kFinishButtonTag));
    ASSERT_NE(button, nullptr);
    // The button is already a child of the layer before it can be seen, so finding it is not
    // enough: the tap has to wait until it is visible.
    ASSERT_TRUE(_driver.stepUntil([&] { return button->isVisible(); }));
    engine::Size size = button->getContentSize();
    // The centre is worked out in the button's own coordinates, so a button of 200 by 80 gives
    // (100, 40), and is then converted to world space for the touch.
    _touches.tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    ASSERT_TRUE(_driver.stepUntil(
        [] { return shownScene() != nullptr && shownScene()->getSceneId() == scene_def::SCENE_WEB; }));
}

TEST_F(DownloadSceneTest, AVersionReportAnsweredWithZeroLeadsBackToTheTitleAndStoresNothing)
{
    // Takes the place of the 100000 answer from SetUp; everything before the report runs as in the
    // normal case.
    _server.setRoute("ver/vdu", "{\"error_cd\":0}");
    openScene();
    auto alert = [] {
        return dynamic_cast<KWAlertLayer*>(director()->getRunningScene()->getChildByTag(KWAlertLayer::kTagAlert));
    };
    ASSERT_TRUE(_driver.stepUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion"), "1.0.0");
    // The caption is not the "[ok]" of the text table, which tells this alert from one that takes
    // its caption there.
    EXPECT_EQ(okCaptionOf(alert()), "O K");
}

TEST_F(DownloadSceneTest, TwentySecondsWithoutAFinishedArchiveShowTheStallAlertOnce)
{
    // Archives are handed on in list order, so holding back the first keeps the finished count at
    // zero even when b.zip has arrived.
    _server.failPath("data/1.1.0/s/a.zip", server::LoopbackGameServer::Fault::stallFor(std::chrono::seconds(25)));
    openScene();
    // Counts all children with the tag, since getChildByTag gives a single node and would hide a
    // second alert.
    auto stallAlerts = [] {
        int count = 0;
        for (engine::Node* child : director()->getRunningScene()->getChildren()) {
            count += child->getTag() == DownloadLayer::kStallAlertTag ? 1 : 0;
        }
        return count;
    };
    // The steps add up to 19.0, 20.5 and 41.5 seconds. The second passes the 20-second mark, and
    // the third passes 40, where a repeating timer would have shown a second alert.
    _driver.stepSeconds(19.0);
    EXPECT_EQ(stallAlerts(), 0);
    _driver.stepSeconds(1.5);
    EXPECT_EQ(stallAlerts(), 1);
    _driver.stepSeconds(21.0);
    EXPECT_EQ(stallAlerts(), 1);
    _server.clearFaults();
}

TEST_F(DownloadSceneTest, WithoutALoginTheDeviceRegistersAsksForTheListAndDownloadsIt)
{
    engine::SecureStore::getInstance()->setStringForKey("preRequestData", "");
    // With no list kept, the archives downloaded here can only come from the ver/cf answer.
    DownloadScene::setDownloadList(nullptr);
    _server.setRoute("entry/pre_entry", kRegistered);
    _server.setRoute("ver/cf", listJson());
    openScene();
    ASSERT_TRUE(_driver.stepUntil(versionStored));
    engine::SecureStore* secure = engine::SecureStore::getInstance();
    EXPECT_FALSE(secure->getStringForKey("preRequestData").empty());
    EXPECT_EQ(secure->getStringForKey("userId"), "10042");
    EXPECT_EQ(secure->getStringForKey("numKey"), "nk-2");
    const auto requests = _server.requests();
    // The archives and the report follow these two, so the total is left open and only the order
    // of the first two is checked.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "entry/pre_entry");
    EXPECT_EQ(requests[1].path, "ver/cf");
    EXPECT_EQ(requests[1].field("ad_id"), std::nullopt) << "the list is asked for without advertising information";
    EXPECT_EQ(layer()->getUrls().size(), 2u);
}

TEST_F(DownloadSceneTest, AnUnansweredRegistrationAsksToRetryAndTheRetryGoesOn)
{
    engine::SecureStore::getInstance()->setStringForKey("preRequestData", "");
    _server.setRoute("entry/pre_entry", kRegistered);
    _server.setRoute("ver/cf", listJson());
    // The fault lies over the route set above, so clearing it later uncovers the good answer
    // without setting the route again.
    _server.failPath("entry/pre_entry", server::LoopbackGameServer::Fault::closeWithoutAnswer());
    openScene();
    ASSERT_TRUE(_driver.stepUntil([] { return sceneAlert() != nullptr; }));
    EXPECT_EQ(sceneAlert()->getMessage(), "[retry]");
    _server.clearFaults();
    // Calls the alert's handler directly instead of tapping. The fault has to be cleared first, or
    // the retry would meet the same closed connection.
    sceneAlert()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_TRUE(_driver.stepUntil(versionStored));
}

struct ListReplyCase {
    // Becomes part of the test's name, where googletest allows only letters, digits and
    // underscores.
    const char* name;
    const char* reply;
    scene_def::SceneId scene; // where the player goes; SCENE_DOWNLOAD: an alert over the screen
    const char* alert;        // the alert's text, when one shows
};

class DownloadListReplyTest : public DownloadSceneTest, public ::testing::WithParamInterface<ListReplyCase> {};

TEST_P(DownloadListReplyTest, TheListReplyAfterTheRegistrationChoosesTheWay)
{
    const ListReplyCase& c = GetParam();
    engine::SecureStore::getInstance()->setStringForKey("preRequestData", "");
    _server.setRoute("entry/pre_entry", kRegistered);
    _server.setRoute("ver/cf", c.reply);
    openScene();
    // A reply that leads to another scene is settled by the scene change alone; the alert text is
    // compared only when the player stays on the download screen.
    if (c.scene != scene_def::SCENE_DOWNLOAD) {
        EXPECT_TRUE(_driver.stepUntil([&] { return shownScene()->getSceneId() == c.scene; }));
        return;
    }
    ASSERT_TRUE(_driver.stepUntil([] { return sceneAlert() != nullptr; }));
    EXPECT_EQ(sceneAlert()->getMessage(), c.alert);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_DOWNLOAD);
}

// A code without a way of its own, such as 7, gets the retry text with the number appended. A
// reply with no error_cd has no number to show and gets the contact text.
INSTANTIATE_TEST_SUITE_P(
    Replies, DownloadListReplyTest,
    ::testing::Values(ListReplyCase{"NothingToDownloadEntersTheGame", R"({"error_cd":0})", scene_def::SCENE_WEB, ""},
                      ListReplyCase{"Maintenance", R"({"error_cd":999998})", scene_def::SCENE_MAINTENANCE, ""},
                      ListReplyCase{"OtherCode", R"({"error_cd":7})", scene_def::SCENE_DOWNLOAD, "[retry]\n \nerror:7"},
                      ListReplyCase{"NoCode", R"({"x":1})", scene_def::SCENE_DOWNLOAD, "[contact]"}),
    [](const ::testing::TestParamInfo<ListReplyCase>& info) { return std::string(info.param.name); });

TEST_F(DownloadSceneTest, ARegistrationRefusedSendsBackToTheTitleWithTheContactAlert)
{
    engine::SecureStore::getInstance()->setStringForKey("preRequestData", "");
    _server.setRoute("entry/pre_entry", R"({"error_cd":12})");
    openScene();
    ASSERT_TRUE(_driver.stepUntil([] { return sceneAlert() != nullptr; }));
    EXPECT_EQ(sceneAlert()->getMessage(), "[contact]");
    EXPECT_EQ(okCaptionOf(sceneAlert()), "O K");
    sceneAlert()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_TRUE(_driver.stepUntil([] { return shownScene()->getSceneId() == scene_def::SCENE_TITLE; }));
    // The refusal stores no login, so the device still counts as unregistered.
    EXPECT_TRUE(engine::SecureStore::getInstance()->getStringForKey("preRequestData").empty());
}

TEST_F(DownloadSceneTest, TheCharacterRunsAlongTheGaugeAndCheersWhenTheVersionIsTaken)
{
    // Holding back the second archive leaves the gauge half way long enough for the character's
    // place to be read.
    _server.failPath("data/1.1.0/s/b.zip", server::LoopbackGameServer::Fault::stallFor(std::chrono::seconds(3)));
    openScene();
    DownloadCharacterLayer* runner = layer()->getCharacterLayer();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->getSkeletonName(), "base.json");
    ASSERT_NE(runner->getMotion(), nullptr);
    EXPECT_EQ(runner->getMotion()->getID(), 6) << "it dashes while the archives come";
    EXPECT_EQ(runner->getSkeletonLayer()->getScaleX(), -1.0f);
    ASSERT_TRUE(_driver.stepUntil([] { return layer()->getDownloader()->getNumFinishDownloadFiles() == 1; }));
    // Gives the layer one more frame to move the character after the count has changed.
    _driver.stepFrames(1);
    const float width = layer()->getUnitNode()->getContentSize().width;
    // One of two archives is done, so on a gauge 400 wide the character stands at 200 or beyond,
    // but short of 400 while b.zip is missing. The 0.01 allows for rounding.
    EXPECT_GE(runner->getPositionX(), width * 0.5f - 0.01f);
    EXPECT_LT(runner->getPositionX(), width);
    _server.clearFaults();
    ASSERT_TRUE(_driver.stepUntil(versionStored));
    EXPECT_FLOAT_EQ(runner->getPositionX(), width);
    EXPECT_EQ(runner->getSkeletonName(), "attack.json");
    EXPECT_EQ(runner->getMotion()->getID(), 13);
}

// The flag says whether the picture of character 777 is written to the pack before the scene
// opens.
struct RunnerCase {
    const char* name;
    bool picture;
};

class DownloadRunnerTest : public DownloadSceneTest, public ::testing::WithParamInterface<RunnerCase> {};

TEST_P(DownloadRunnerTest, TheListsCharacterRunsOnlyWhenItsPictureIsThere)
{
    if (GetParam().picture) {
        writePackFile("images/character_skin/base/777.png", "png");
    }
    keepList(listJson(",\"dl_chara\":{\"m_card_id\":777,\"atk_type\":1,\"move\":2}"));
    // Keeps the download running while the chosen character is read from the layer.
    _server.failPath("data/1.1.0/s/a.zip", server::LoopbackGameServer::Fault::stallFor(std::chrono::seconds(1)));
    openScene();
    const int chosen = layer()->getCharacter()->getCharacterData()->getMasterID();
    if (GetParam().picture) {
        EXPECT_EQ(chosen, 777);
    } else {
        // Without the picture the list's character is passed over, and one of these three takes
        // its place. Which one is left open, so the value is printed on failure.
        EXPECT_TRUE(chosen == 30092 || chosen == 40063 || chosen == 50143) << chosen;
    }
    // Leaves the download screen while the first archive may still be held back, and steps two
    // frames so that the change of scene takes effect.
    director()->runWithScene(KWScene::create());
    _driver.stepFrames(2);
    _server.clearFaults();
}

INSTANTIATE_TEST_SUITE_P(Pictures, DownloadRunnerTest,
                         ::testing::Values(RunnerCase{"WithItsPicture", true}, RunnerCase{"WithoutItsPicture", false}),
                         [](const ::testing::TestParamInfo<RunnerCase>& info) { return std::string(info.param.name); });

TEST_F(DownloadSceneTest, ATapShowsAnotherTipFromTheTipsFile)
{
    writePackFile("texts/tips.plist", kTips);
    openScene();
    engine::Label* tip = layer()->getTipsText();
    ASSERT_NE(tip, nullptr);
    const std::string first = tip->getString();
    EXPECT_TRUE(first == "tip-a" || first == "tip-b" || first == "tip-c") << first;
    bool changed = false;
    // A draw may name the tip already shown, so one tap proves nothing. The loop stops at the
    // first change and allows up to 20 taps for it.
    for (int tap = 0; tap < 20 && !changed; ++tap) {
        _touches.tap(engine::Vec2(5.0f, 5.0f));
        changed = tip->getString() != first;
    }
    EXPECT_TRUE(changed);
}

TEST(DownloadTipsTest, EachDrawNamesOneTipAndEveryTipIsReachedOnce)
{
    engine::Dictionary* tips = engine::Dictionary::create();
    engine::Array* battle = engine::Array::create();
    battle->addObject(engine::String::create("a0"));
    battle->addObject(engine::String::create("a1"));
    battle->addObject(engine::String::create("a2"));
    engine::Array* menu = engine::Array::create();
    menu->addObject(engine::String::create("b0"));
    tips->setObject(battle, "battle");
    // An empty category between two filled ones adds nothing to the count and must not use up a
    // draw.
    tips->setObject(engine::Array::create(), "empty");
    tips->setObject(menu, "menu");
    ASSERT_EQ(DownloadLayer::countTips(tips), 4);
    std::vector<std::string> drawn;
    for (long draw = 0; draw < 4; ++draw) {
        drawn.push_back(DownloadLayer::tipAt(tips, draw));
    }
    // Within a category the draws count down: 0, 1 and 2 give a2, a1 and a0. Draw 3 passes the
    // three battle tips and the empty category and lands on b0.
    EXPECT_EQ(drawn, (std::vector<std::string>{"a2", "a1", "a0", "b0"}));
    // Valid draws run from 0 to the count less one. One past the end gives an empty text, as does
    // a missing dictionary.
    EXPECT_EQ(DownloadLayer::tipAt(tips, 4), "");
    EXPECT_EQ(DownloadLayer::tipAt(nullptr, 0), "");
    EXPECT_EQ(DownloadLayer::countTips(nullptr), 0);
}

} // namespace
