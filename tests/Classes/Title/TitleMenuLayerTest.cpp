/*
 * Drives the title menu end to end: data reset, battle save deletion, mail, take-over and download
 * list. Every test gets its menu from openMenu, then either taps buttons by tag or calls the
 * menu's handler directly, and checks the stored values, files, server requests or shown scene
 * that result. Choices that raise a question go through the alert found by menuAlert, and the
 * effect shows only after _driver has stepped frames. Scene, UserDefault and writable folder are
 * reached through shared accessors, so a test sets its starting values after the menu is open and
 * before the action it checks.
 */
#include "Classes/Title/TitleTestFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Download/DownloadScene.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Title/TitleMenuLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventKeyboard.h"
#include "engine/layout/AnimationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// These must equal the child tags of the menu layer, because tapMenuButton and menuAlert find
// nodes by tag alone. A tag changed in the layout makes the lookup fail rather than tap a wrong
// button, unless another button now has it.
constexpr int kDataButtonTag = 1;
constexpr int kDeleteBattleButtonTag = 2;
constexpr int kMailButtonTag = 3;
constexpr int kHandOverButtonTag = 4;
constexpr int kAccountInquiryButtonTag = 11;

// The title menu over a title that is ready: opened with the title's menu button.
class TitleMenuLayerTest : public TitleTestFixture {
protected:
    // Stores login data before entering the title, then taps the title's own menu button. Gives
    // null if the title did not get ready or no menu was added, so callers assert on the result
    // before using it.
    TitleMenuLayer* openMenu()
    {
        storeLoginData("login-blob");
        TitleLayer* title = enterReadyTitle();
        if (title == nullptr) {
            return nullptr;
        }
        tapButton(title, kMenuButtonTag);
        return menuOf(title);
    }

    static TitleMenuLayer* menuOf(TitleLayer* title)
    {
        // Looks at direct children only and goes by type, not tag; a menu nested deeper would
        // count as not open.
        for (engine::Node* child : title->getChildren()) {
            if (auto* menu = dynamic_cast<TitleMenuLayer*>(child)) {
                return menu;
            }
        }
        return nullptr;
    }

    // Null means that no alert is up: the cast passes on a null child and also gives null for a
    // child of another type. Tests use this both to wait for an alert and to see it go.
    static KWAlertLayer* menuAlert(TitleMenuLayer* menu)
    {
        return dynamic_cast<KWAlertLayer*>(menu->getChildByTag(KWAlertLayer::kTagAlert));
    }

    // Returns void because ASSERT_NE needs it. A failed assertion leaves only this helper, so the
    // calling test carries on after it.
    void tapMenuButton(TitleMenuLayer* menu, int tag)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(menu->getChildByTag(tag));
        ASSERT_NE(button, nullptr) << "the menu layout has button " << tag;
        engine::Size size = button->getContentSize();
        // The touch goes to the middle of the button, in world coordinates: a 100 by 40 button is
        // hit at its local point (50, 20).
        _touches.tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    }

    // A battle save as the battle keeps it, with the given stage entry (none for null).
    static void writeBattleSave(const char* stage)
    {
        SaveData* save = SaveData::create("battle_data_json.plist");
        engine::Dictionary* data = engine::Dictionary::create();
        // With null the dictionary stays without the key, which is a different case from a key
        // that holds some text.
        if (stage != nullptr) {
            data->setObject(engine::String::create(stage), "stage_data_dic");
        }
        save->setData(data);
        ASSERT_TRUE(SaveDataManager::create()->saveAsPlain(save));
    }

    // False also while another scene or no title is shown, so waiting on it proves both that the
    // menu has gone and that the title is still there.
    bool titleAlone()
    {
        TitleLayer* title = layerOf(shownScene());
        return title != nullptr && menuOf(title) == nullptr;
    }
};

TEST_F(TitleMenuLayerTest, TheDataResetDeletesTheAppDataFolderOnlyAndOpensTheUpdatePage)
{
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string downloaded = KWFileUtils::writablePathForApp("ccbi/web/a.ccbi");
    ASSERT_TRUE(files->createDirectory(KWFileUtils::writablePathForApp("ccbi/web")));
    ASSERT_TRUE(files->writeStringToFile("x", downloaded));
    // Lies in the writable path itself, next to the app folder, to catch a reset that deletes one
    // level too high.
    const std::string beside = files->getWritablePath() + "keep.txt";
    ASSERT_TRUE(files->writeStringToFile("kept", beside));
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The three starting values all differ from what the reset must write, so a reset that skips
    // one of them is noticed.
    store->setStringForKey("dataVersion", "1.2.0");
    store->setIntegerForKey("dataDlFinishCount", 7);
    store->setStringForKey("masterVersion", "0001.0002");

    tapMenuButton(menu, kDataButtonTag);
    ASSERT_NE(menuAlert(menu), nullptr);
    menuAlert(menu)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // Two frames are meant to end well inside the half-second wait, so the indicator is up while
    // the file still exists.
    _driver.stepFrames(2);
    EXPECT_TRUE(busy()) << "the busy indicator shows while the reset waits";
    EXPECT_TRUE(files->isFileExist(downloaded)) << "nothing goes before half a second";

    ASSERT_TRUE(_driver.stepUntil([] { return dynamic_cast<QOXScene*>(shownScene()) != nullptr; }, 60));
    EXPECT_EQ(dynamic_cast<QOXScene*>(shownScene())->getPageId(), TitleMenuLayer::kResourceUpdatePageId);
    EXPECT_EQ(store->getStringForKey("dataVersion"), "0.0.0");
    // The default of -1 tells a stored 0 from a missing key: removing the key would not pass.
    EXPECT_EQ(store->getIntegerForKey("dataDlFinishCount", -1), 0);
    EXPECT_EQ(store->getStringForKey("masterVersion"), "0000.0000");
    EXPECT_FALSE(files->isFileExist(downloaded));
    EXPECT_EQ(files->getStringFromFile(beside), "kept") << "the writable path beside the app folder stays";
}

TEST_F(TitleMenuLayerTest, TheDataResetWithoutAWritablePathDeletesNothing)
{
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Worked out while the writable path is still set, so it goes on naming the file in the app
    // folder after the path changes.
    const std::string kept = KWFileUtils::writablePathForApp("keep.txt");
    ASSERT_TRUE(files->writeStringToFile("kept", kept));
    files->setWritablePath("");
    // Called directly, without the question and the wait, so the reset runs while the path is
    // changed. The path is put back before the checks read the file.
    menu->resetData(0.0f);
    files->setWritablePath(_dir.path());
    EXPECT_EQ(files->getStringFromFile(kept), "kept");
    EXPECT_TRUE(_log->contains("nothing deleted"));
}

TEST_F(TitleMenuLayerTest, ClosingTheResetQuestionChangesNothing)
{
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    engine::UserDefault::getInstance()->setStringForKey("dataVersion", "1.2.0");
    tapMenuButton(menu, kDataButtonTag);
    ASSERT_NE(menuAlert(menu), nullptr);
    menuAlert(menu)->menuAlertPressByTag(KWAlertLayer::kTagCloseButton);
    // One second is longer than the half-second wait of a confirmed reset, so a reset started by
    // mistake would have changed dataVersion by now.
    _driver.stepSeconds(1.0);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion"), "1.2.0");
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

struct BattleSaveCase {
    const char* name;
    const char* stage; // null: no entry; "(none)": no save at all
    const char* report;
};

// Joins the menu helpers with the parameter interface that TEST_P needs; plain TEST_F cases stay
// on the base fixture.
class TitleMenuBattleDeletionTest : public TitleMenuLayerTest, public ::testing::WithParamInterface<BattleSaveCase> {};

TEST_P(TitleMenuBattleDeletionTest, TheDeletionReportsWhatTheSaveHeldAndClosesTheMenu)
{
    const BattleSaveCase& c = GetParam();
    _server.setRoute(kCrashLogPath, kAccepted);
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // A std::string must not be built from null, so null is swapped first. A null stage therefore
    // still counts as having a save, one without the entry; only "(none)" skips writing it.
    const bool withSave = std::string(c.stage != nullptr ? c.stage : "") != "(none)";
    if (withSave) {
        writeBattleSave(c.stage);
    }
    engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
    // Drops what was sent while the title and menu opened, so the count of 0 below concerns the
    // deletion alone.
    _server.clearRequests();

    tapMenuButton(menu, kDeleteBattleButtonTag);
    ASSERT_NE(menuAlert(menu), nullptr);
    menuAlert(menu)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(_driver.stepUntil([&] { return titleAlone(); })) << "the menu closes";

    // Reading with a default of true means the flag must be stored as false; a key that was merely
    // removed would fail here.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", true));
    EXPECT_FALSE(SaveData::create("battle_data_json.plist")->isExist());
    EXPECT_FALSE(busy());
    if (!withSave) {
        EXPECT_EQ(requestsTo(kCrashLogPath), 0) << "nothing to report without a save";
        return;
    }
    auto report = lastRequestTo(kCrashLogPath);
    ASSERT_TRUE(report.has_value());
    // The fallback text keeps a report without the bdj field apart from one whose field is empty.
    EXPECT_EQ(report->field("bdj").value_or("(missing)"), c.report);
}

INSTANTIATE_TEST_SUITE_P(Saves, TitleMenuBattleDeletionTest,
                         ::testing::Values(BattleSaveCase{"NoSave", "(none)", ""},
                                           BattleSaveCase{"EmptyStageEntry", "", "no stage_data_dic"},
                                           BattleSaveCase{"NoStageEntry", nullptr, "no stage_data_dic"},
                                           BattleSaveCase{"StageText", "{\"stage_id\":12}", "{\"stage_id\":12}"}),
                         [](const ::testing::TestParamInfo<BattleSaveCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(TitleMenuLayerTest, TheBattleDeletionStillClosesTheMenuWhenTheReportFails)
{
    // The report gets a server error, yet the save must still go, the menu close and the busy
    // indicator end: deletion may not depend on the report's success.
    _server.failPath(kCrashLogPath, server::LoopbackGameServer::Fault::serverError(500));
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    writeBattleSave("{}");
    tapMenuButton(menu, kDeleteBattleButtonTag);
    menuAlert(menu)->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(_driver.stepUntil([&] { return titleAlone(); }));
    EXPECT_FALSE(SaveData::create("battle_data_json.plist")->isExist());
    EXPECT_FALSE(busy());
    _server.clearFaults();
}

TEST_F(TitleMenuLayerTest, TwoTakeOverTapsWithinTwoSecondsOpenTheTakeOverPageOnce)
{
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Holds the menu through the direct calls below, whatever a press does to the scene. The
    // matching release comes before frames are stepped, and the menu is not touched after it.
    menu->retain();
    menu->onPressButtonToHandOver(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    const int first = menu->getLastHandOverPress();
    EXPECT_GT(first, 0);
    engine::Clock::setManualTime(engine::Clock::nowSeconds() + 1.0);
    menu->onPressButtonToHandOver(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(menu->getLastHandOverPress(), first);
    // Counted from the first press at T: the second came at T+1, inside the window, and left the
    // record at T. This one comes at T+3, outside it, and sets the record to 0.
    engine::Clock::setManualTime(engine::Clock::nowSeconds() + 2.0);
    menu->onPressButtonToHandOver(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(menu->getLastHandOverPress(), 0) << "a late tap only clears the record";
    menu->release();
    ASSERT_TRUE(_driver.stepUntil([] { return dynamic_cast<WebScene*>(shownScene()) != nullptr; }, 60));
    EXPECT_TRUE(WebScene::_webTakingOverFlg);
}

// Key presses must reach the topmost layer only: first the question, then the menu, and last the
// title, which answers with an alert of its own.
TEST_F(TitleMenuLayerTest, TheBackKeyClosesTheQuestionFirstAndThenTheMenu)
{
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tapMenuButton(menu, kDataButtonTag);
    ASSERT_NE(menuAlert(menu), nullptr);
    _touches.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(_driver.stepUntil([&] { return menuAlert(menu) == nullptr; }, 10));
    EXPECT_FALSE(titleAlone()) << "the first back key closes only the question";
    _touches.pressKey(engine::KeyCode::Back);
    EXPECT_TRUE(_driver.stepUntil([&] { return titleAlone(); }, 60));
    // The title has the keys again.
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_NE(alertOf(layerOf(shownScene())), nullptr);
}

TEST_F(TitleMenuLayerTest, TheMailButtonShowsTheInquiriesAndAnInquiryOpensItsMail)
{
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tapMenuButton(menu, kMailButtonTag);
    // The inquiry button is already a child of the menu but is tapped only once visible, so the
    // wait is on visibility, not on existence.
    ASSERT_TRUE(_driver.stepUntil([&] { return menu->getChildByTag(kAccountInquiryButtonTag)->isVisible(); }, 30));
    tapMenuButton(menu, kAccountInquiryButtonTag);
    _driver.stepFrames(2);
    int mails = 0;
    for (const std::string& call : _platform->callTexts()) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; the result adds 1 or 0 to the count.
        mails += call.rfind("openMailer", 0) == 0;
    }
    EXPECT_EQ(mails, 1);
}

struct ListReplyCase {
    const char* name;
    const char* reply;
    scene_def::SceneId scene; // SCENE_NONE: the title stays with an alert
};

class TitleMenuDownloadListTest : public TitleMenuLayerTest, public ::testing::WithParamInterface<ListReplyCase> {};

TEST_P(TitleMenuDownloadListTest, TheDownloadListReplyChoosesTheNextScene)
{
    const ListReplyCase& c = GetParam();
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Set after the menu is open, so the reply under test cannot change how the title gets ready.
    _server.setRoute(kVersionPath, c.reply);
    // The download scene would start downloading the list: its archives are not served here.
    menu->httpDownloadList();
    answersArrive();
    // Here SCENE_NONE is a marker, not a scene to wait for: the title must still be shown and the
    // alert must sit on the menu, as with error_cd 5.
    if (c.scene == scene_def::SCENE_NONE) {
        ASSERT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
        EXPECT_NE(menuAlert(menu), nullptr);
        return;
    }
    ASSERT_TRUE(_driver.stepUntil([&] { return shownScene()->getSceneId() == c.scene; }, 30));
}

TEST_F(TitleMenuLayerTest, ADownloadListReplyKeepsTheListAndOpensTheDownloadScene)
{
    TitleMenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The archive stalls, so the download scene is still there to be seen.
    _server.failPath("data/9.9.9/s/a.zip", server::LoopbackGameServer::Fault::stallFor(std::chrono::seconds(2)));
    // Host, version and file name here must fit the stalled path above: data/, 9.9.9 and a.zip. If
    // they differ, the stall no longer applies to the archive.
    _server.setRoute(kVersionPath,
                     "{\"error_cd\":1,\"host\":\"" + _server.url() + "data/\",\"versions\":{\"9.9.9\":[\"a.zip\"]}}");
    menu->httpDownloadList();
    ASSERT_TRUE(_driver.stepUntil([] { return shownScene()->getSceneId() == scene_def::SCENE_DOWNLOAD; }));
    ASSERT_NE(DownloadScene::getDownloadList(), nullptr);
    EXPECT_EQ(DownloadScene::getDownloadList()->getIntegerByKey("error_cd", 0), 1);
    // Leaves the download scene before the list is cleared, with two frames for the change to
    // happen. The list is held statically and would otherwise remain for later tests in the same
    // process.
    director()->runWithScene(KWScene::create());
    _driver.stepFrames(2);
    DownloadScene::setDownloadList(nullptr);
    _server.clearFaults();
}

// Only the 999998 reply changes the scene; the other three, including the one without error_cd,
// expect the title to stay with an alert on the menu.
INSTANTIATE_TEST_SUITE_P(
    Replies, TitleMenuDownloadListTest,
    ::testing::Values(ListReplyCase{"MaintenanceOpensItsScene", R"({"error_cd":999998})", scene_def::SCENE_MAINTENANCE},
                      ListReplyCase{"OtherCodeAsksAgain", R"({"error_cd":5})", scene_def::SCENE_NONE},
                      ListReplyCase{"NoCodeSendsBackToTheTitle", R"({"x":1})", scene_def::SCENE_NONE},
                      ListReplyCase{"StoreUpdateShowsTheStoreAlert", R"({"error_cd":999996})", scene_def::SCENE_NONE}),
    [](const ::testing::TestParamInfo<ListReplyCase>& info) { return std::string(info.param.name); });

} // namespace
