/*
 * Drives the page that downloads master tables, one row per table, against the loopback server.
 * Pressing a row's button sends its request, the reply is written as a property list, and the
 * row's phase and coloured status line tell how it ended. The table of row cases ties each row to
 * its request, reply and target file, and both the server routes set before each test and the
 * expectations come from it. The tests cover a plain import, rows pressed together, failed
 * requests and saves, files already present, and the way back from both the debug page and the
 * page's own scene.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/Page/TestDataImportItemLayer.h"
#include "Debug/Page/TestDataImportLayer.h"
#include "Debug/TestDataImportScene.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "support/ResourcePack.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

using Fault = server::LoopbackGameServer::Fault;
using Item = TestDataImportItemLayer;

// One table row: what it asks for, the reply the test serves, the file the reply becomes, the status
// text while the file is there, and a record key the written file must hold.
struct RowCase {
    // The row's number on the page and also its place in kRows; tests use the two interchangeably,
    // as in kRows[2] with getItem(2), so the array has to stay in index order.
    int index;
    const char* className;
    const char* path;
    const char* tag;
    const char* reply; // under tests/data/Debug, or the server's own fixture for row 0
    const char* file;  // under the app data folder (battle tables under the user save folder)
    const char* statusText;
    // Picks the folder in fileOf: true for the user save folder, false for the app data folder,
    // except that the command table row is resolved before this is looked at.
    bool battleTable;
};

// Holds the five table rows only. The page has a sixth item, index 5, which is the BACK row and
// has no request or file.
constexpr std::array<RowCase, 5> kRows = {{
    {0, "TestDataImportItemCommandMaster", "battle/out_datalist/2", "command_master", nullptr, "command_master.plist",
     "command_master.plist", true},
    {1, "TestDataImportItemUnitMaster", "battle/out_datalist/1", "character_master", "character_master.json",
     "character_master.plist", "character_master.plist", true},
    {2, "TestDataImportItemQOXUnitMaster", "collej/getCardMaster", "qox_unit_master", "qox_unit_master.json",
     "save/qox/mst_unit.plist", "save/qox/mst_unit.plist", false},
    {3, "TestDataImportItemQOXCommandMaster", "collej/getCommandMaster", "qox_command_master",
     "qox_command_master.json", "save/qox/mst_command.plist", "save/qox/mst_command.plist", false},
    {4, "TestDataImportItemQOXEquipmentMaster", "eqj/getMaster", "qox_equipmet_master", "qox_equipment_master.json",
     "save/qox/mst_equipment.plist", "save/qox/mst_equipment.plist", false},
}};

class TestDataImportLayerTest : public DebugSceneTestFixture {
public:
    // Row whose file is looked up through the search paths, which is why fileOf treats it apart
    // from the other rows.
    static constexpr int kCommandTableRow = 3;

    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        // The command table's default file is found through the search paths, and the import writes
        // it where it is found: the server's resource half must not be among them, or a test would
        // write into the source tree (and find a file there before any download). Only the common
        // pictures the buttons are made of are kept, from a copy.
        std::filesystem::create_directories(_dir.file("art/images"));
        // Copies whole folders, and the parent art/images has to exist first, hence the step
        // before.
        std::filesystem::copy(testsupport::serverResourcesPath() + "images/common", _dir.file("art/images/common"),
                              std::filesystem::copy_options::recursive);
        // The pack folder comes first, so a command table placed there is the one found, and
        // fileOf can name the same path.
        engine::FileUtils::getInstance()->setSearchPaths({_dir.file("pack/"), _dir.file("art/")});
        // Nor does the menu page fixture's own copy of the table stay: the page starts before any
        // download.
        std::filesystem::remove(_dir.file("pack/save/qox/mst_command.plist"));
        // Drops the shared master tables so that what an earlier test loaded can't stand in for a
        // file this test expects to be missing or newly written.
        QOXStaticDataCollection::destroy();
        for (const RowCase& row : kRows) {
            // Each row's path gets its good reply up front; a test that wants trouble lays a fault
            // over the path with failPath and leaves the route alone.
            _server.setRoute(row.path, replyOf(row));
        }
    }
    void TearDown() override
    {
        DebugSceneTestFixture::TearDown();
        // Cleared after the base has taken down its part, so the next test suite doesn't inherit
        // tables read from this test's folder.
        QOXStaticDataCollection::destroy();
    }

    // A null reply selects the server's own fixture, as for row 0; row 1 instead reads
    // Debug/character_master.json from the test data.
    static std::string replyOf(const RowCase& row)
    {
        return row.reply == nullptr ? testsupport::serverFixtureText("battle_out_datalist_2.json")
                                    : testsupport::testDataText(std::string("Debug/") + row.reply);
    }
    // The menu's command table is the one file found through the search paths: the copy the resource
    // download brought (here the first search path).
    std::string fileOf(const RowCase& row) const
    {
        if (row.index == kCommandTableRow) {
            return _dir.file(std::string("pack/") + row.file);
        }
        return row.battleTable ? KWFileUtils::writablePathForUser() + row.file
                               : KWFileUtils::writablePathForApp(row.file);
    }
    // Call it at most once per test: the copy has no overwrite option and throws if the target
    // exists. It works because SetUp removed the fixture's copy.
    void placeDownloadedCommandTable()
    {
        std::filesystem::create_directories(_dir.file("pack/save/qox"));
        std::filesystem::copy_file(testsupport::serverResourcesPath() + "save/qox/mst_command.plist",
                                   fileOf(kRows[kCommandTableRow]));
    }
    static bool exists(const std::string& path) { return engine::FileUtils::getInstance()->isFileExist(path); }

    // Page 29 with its rows built.
    TestDataImportLayer* openImport()
    {
        auto* page = openDebugPageAs<TestDataImportLayer>(TestDataImportLayer::kPageId);
        if (page == nullptr) {
            return nullptr;
        }
        // Six is the five table rows plus BACK. A timeout records a failure but the page is still
        // returned, so a caller that goes on to index the items does so at its own risk.
        EXPECT_TRUE(_driver.stepUntil([&] { return page->getItems().size() == 6; })) << "the rows were never built";
        return page;
    }

    // A missing row or label yields a text of its own, so the comparison fails with a readable
    // message instead of a crash.
    static std::string statusOf(const Item* item)
    {
        engine::Label* label = item != nullptr ? item->getStatusLabel() : nullptr;
        return label != nullptr ? label->getString() : "(no status)";
    }
    // Unlike statusOf, this and isRed read the item directly, so it must not be null.
    static bool isGreen(const Item* item)
    {
        engine::Label* label = item->getStatusLabel();
        return label != nullptr && label->getColor() == engine::Color3B::GREEN;
    }
    static bool isRed(const Item* item)
    {
        engine::Label* label = item->getStatusLabel();
        return label != nullptr && label->getColor() == engine::Color3B::RED;
    }

    // True means that the button was there and the tap landed, not that a request went out; a
    // press on a busy row also returns true.
    bool pressDL(Item* item)
    {
        engine::ControlButton* button = item != nullptr ? item->getStartButton() : nullptr;
        EXPECT_NE(button, nullptr);
        return button != nullptr && _touches.tap(button);
    }
    // Frames until the row has done with its request and its watcher stopped.
    bool waitUntilDone(Item* item)
    {
        return _driver.stepUntil([&] {
            return (item->getPhase() == Item::PHASE_COMPLETED || item->getPhase() == Item::PHASE_FAILED) &&
                   !item->isWatching();
        });
    }
};

TEST_F(TestDataImportLayerTest, ShowsTheSetUpMessageThenTheRowsWithoutFiles)
{
    // Opened directly, not through openImport, which would step frames until the rows are built
    // and so miss the message.
    auto* page = openDebugPageAs<TestDataImportLayer>(TestDataImportLayer::kPageId);
    ASSERT_NE(page, nullptr);
    auto* message = testsupport::findNode(page, [](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label != nullptr && label->getString() == TestDataImportLayer::kSetupMessage;
    });
    EXPECT_NE(message, nullptr) << "the set-up message shows first";
    EXPECT_TRUE(page->getItems().empty());

    _driver.stepSeconds(0.25);
    ASSERT_EQ(page->getItems().size(), 6u);
    for (const RowCase& row : kRows) {
        Item* item = page->getItem(row.index);
        EXPECT_EQ(item->getDumpClassName(), row.className);
        // Holds for row 3 too, since SetUp took away the command table that the search paths would
        // otherwise find.
        EXPECT_EQ(statusOf(item), Item::kNoDataText) << row.className;
        EXPECT_TRUE(isRed(item)) << row.className;
    }
    EXPECT_EQ(page->getItem(5)->getDumpClassName(), "TestDataImportItemBackButton");
    // Row 0 is at the top of the list, the BACK row at the bottom.
    EXPECT_GT(page->getItem(0)->getPosition().y, page->getItem(5)->getPosition().y);
}

TEST_F(TestDataImportLayerTest, EachRowAsksForItsTableAndWritesItsFile)
{
    // Row 3 writes its table where the search paths find it, so the earlier copy has to be in the
    // pack before the import for the file to land where fileOf looks.
    placeDownloadedCommandTable();
    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    for (const RowCase& row : kRows) {
        SCOPED_TRACE(row.className);
        Item* item = page->getItem(row.index);
        const QOXHttpConnection::RequestParam param = item->requestParam();
        EXPECT_EQ(param.path, row.path);
        EXPECT_EQ(param.tag, row.tag);
        EXPECT_EQ(param.requestType, QOXHttpConnection::kRequestTypePost);

        // The rows run one after another, each waited for before the next press, so the phases and
        // request counts belong to a single row at a time.
        ASSERT_TRUE(pressDL(item));
        EXPECT_EQ(item->getPhase(), Item::PHASE_PROCESSING);
        ASSERT_TRUE(waitUntilDone(item));
        EXPECT_EQ(item->getPhase(), Item::PHASE_COMPLETED);
        EXPECT_EQ(requestsOn(row.path).size(), 1u);
        EXPECT_TRUE(exists(fileOf(row))) << fileOf(row);
        EXPECT_EQ(statusOf(item), row.statusText);
        EXPECT_TRUE(isGreen(item));
    }
    engine::Dictionary* commands = engine::PropertyList::readDictionaryFromFile(fileOf(kRows[0]));
    ASSERT_NE(commands, nullptr);
    // 101 and 205 are keys of command records, while 10011 is a character key, so its absence
    // shows that row 1's reply didn't end up in this file.
    EXPECT_NE(commands->objectForKey("101"), nullptr);
    EXPECT_NE(commands->objectForKey("205"), nullptr);
    EXPECT_EQ(commands->objectForKey("10011"), nullptr);
    // The reply's error_cd beside the commands is no command.
    EXPECT_EQ(commands->objectForKey("def"), nullptr);
    EXPECT_EQ(commands->count(), 5u);
    engine::Dictionary* units = engine::PropertyList::readDictionaryFromFile(fileOf(kRows[2]));
    ASSERT_NE(units, nullptr);
    // Read through the shared collection and not from the file, which shows that the running app
    // sees the new unit table as well.
    EXPECT_EQ(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getLastModified(), "2026-12-30 10:00:00");
    EXPECT_NE(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecordByMasterId("10012"), nullptr);
    engine::Dictionary* menuCommands = engine::PropertyList::readDictionaryFromFile(fileOf(kRows[kCommandTableRow]));
    ASSERT_NE(menuCommands, nullptr);
    // The table placed beforehand would also be a readable file; the reply's date is what shows
    // that the import replaced it.
    EXPECT_EQ(DataConverter::toString(menuCommands->objectForKey("last_modified"), ""), "2026-12-30 10:00:00");
}

TEST_F(TestDataImportLayerTest, TwoRowsPressedAtOnceEachGetTheirOwnReply)
{
    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    // The first reply is slow, so the second press comes while the first request is out.
    _server.failPath(kRows[0].path, Fault::stallFor(std::chrono::milliseconds(300)));
    Item* commandRow = page->getItem(0);
    Item* characterRow = page->getItem(1);
    ASSERT_TRUE(pressDL(commandRow));
    ASSERT_TRUE(pressDL(characterRow));
    // The second row reports processing from the press onward, even though the first row's reply
    // is still being held back.
    EXPECT_EQ(characterRow->getPhase(), Item::PHASE_PROCESSING);
    ASSERT_TRUE(waitUntilDone(commandRow));
    ASSERT_TRUE(waitUntilDone(characterRow));
    EXPECT_EQ(commandRow->getPhase(), Item::PHASE_COMPLETED);
    EXPECT_EQ(characterRow->getPhase(), Item::PHASE_COMPLETED);

    engine::Dictionary* commands = engine::PropertyList::readDictionaryFromFile(fileOf(kRows[0]));
    engine::Dictionary* characters = engine::PropertyList::readDictionaryFromFile(fileOf(kRows[1]));
    ASSERT_NE(commands, nullptr);
    ASSERT_NE(characters, nullptr);
    // The files are told apart by their keys: commands have 101, characters have 10011. Each file
    // must hold its own key and lack the other's, which catches replies handed to the wrong row.
    EXPECT_NE(commands->objectForKey("101"), nullptr);
    EXPECT_EQ(commands->objectForKey("10011"), nullptr) << "a character reply was saved as commands";
    EXPECT_NE(characters->objectForKey("10011"), nullptr);
    EXPECT_EQ(characters->objectForKey("101"), nullptr) << "a command reply was saved as characters";
    EXPECT_EQ(requestsOn(kRows[0].path).size(), 1u);
    EXPECT_EQ(requestsOn(kRows[1].path).size(), 1u);
    // Once both rows are done the page must not still name one as being processed.
    EXPECT_EQ(page->getProcessingItem(), nullptr);
}

TEST_F(TestDataImportLayerTest, DLDoesNothingWhileTheRowsRequestRuns)
{
    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    // The reply is held for 300 ms, so the second press two frames later meets a request that is
    // still open.
    _server.failPath(kRows[3].path, Fault::stallFor(std::chrono::milliseconds(300)));
    Item* item = page->getItem(3);
    ASSERT_TRUE(pressDL(item));
    _driver.stepFrames(2);
    ASSERT_TRUE(pressDL(item));
    ASSERT_TRUE(waitUntilDone(item));
    // Gives a wrongly queued second request time to reach the server; counting straight after the
    // first one ended could miss it.
    settle();
    EXPECT_EQ(requestsOn(kRows[3].path).size(), 1u);
    EXPECT_EQ(item->getPhase(), Item::PHASE_COMPLETED);
}

TEST_F(TestDataImportLayerTest, AFailedRequestEndsTheRowFailedAndItsRetrySendsItAgain)
{
    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    _server.failPath(kRows[2].path, Fault::serverError(503));
    Item* item = page->getItem(2);
    ASSERT_TRUE(pressDL(item));
    ASSERT_TRUE(waitUntilDone(item));
    EXPECT_EQ(item->getPhase(), Item::PHASE_FAILED);
    EXPECT_EQ(statusOf(item), Item::kDownloadFailedText);
    EXPECT_TRUE(isRed(item));
    // A failed reply must not leave a file, or the status line would report a table on the next
    // visit.
    EXPECT_FALSE(exists(fileOf(kRows[2])));
    EXPECT_EQ(page->getProcessingItem(), nullptr);

    // The page base's report: the retry alert; its retry sends this row's request again.
    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(captionOf(alert), ConnectableLayer::kRetryCaption);
    // Lifted before the retry is pressed, so the second request gets the route's normal reply.
    _server.clearFaults();
    engine::Node* menu = alert->getChildByTag(KWAlertLayer::kTagMenu);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_touches.tap(menu->getChildByTag(KWAlertLayer::kTagOkButton)));
    // Waits for the completed phase by name: waitUntilDone also accepts the failed phase, which
    // the row may still show from the first attempt, and could return at once.
    ASSERT_TRUE(_driver.stepUntil([&] { return item->getPhase() == Item::PHASE_COMPLETED && !item->isWatching(); }));
    // One request that failed and one from the retry.
    EXPECT_EQ(requestsOn(kRows[2].path).size(), 2u);
    EXPECT_EQ(statusOf(item), kRows[2].statusText);
    EXPECT_TRUE(isGreen(item));
}

TEST_F(TestDataImportLayerTest, ABattleTableThatCannotBeSavedEndsTheRowFailed)
{
    // A folder where the file should go: the save cannot put the file in place.
    ASSERT_TRUE(std::filesystem::create_directories(fileOf(kRows[0]) + "/blocked"));
    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    Item* item = page->getItem(0);
    ASSERT_TRUE(pressDL(item));
    ASSERT_TRUE(waitUntilDone(item));
    EXPECT_EQ(item->getPhase(), Item::PHASE_FAILED);
    // The reason is kept on the item and shown in its label; both are checked because the label
    // could hold an older text.
    EXPECT_EQ(item->getMessage(), Item::kSaveFailedText);
    EXPECT_EQ(statusOf(item), Item::kSaveFailedText);
    EXPECT_TRUE(isRed(item));
    EXPECT_EQ(alertOnScreen(), nullptr) << "the request itself went well";
}

TEST_F(TestDataImportLayerTest, AFailedRequestDoesNotStopTheRowWaitingBehindIt)
{
    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    // The connection is dropped without any reply, so this row fails in another way than with the
    // 503 above.
    _server.failPath(kRows[4].path, Fault::closeWithoutAnswer());
    ASSERT_TRUE(pressDL(page->getItem(4)));
    // Pressed without waiting for row 4, so this request has to survive the failure of the one
    // before it.
    ASSERT_TRUE(pressDL(page->getItem(0)));
    ASSERT_TRUE(waitUntilDone(page->getItem(4)));
    ASSERT_TRUE(waitUntilDone(page->getItem(0)));
    EXPECT_EQ(page->getItem(4)->getPhase(), Item::PHASE_FAILED);
    EXPECT_EQ(page->getItem(0)->getPhase(), Item::PHASE_COMPLETED);
    EXPECT_TRUE(exists(fileOf(kRows[0])));
}

TEST_F(TestDataImportLayerTest, StatusLinesShowTheFilesAlreadyThere)
{
    // A battle table and a menu table on the device before the page opens.
    auto* table = engine::Dictionary::create();
    // One made-up entry is enough, because the status line is expected to show that the file is
    // there and not what it contains.
    table->setObject(engine::String::create("x"), "1");
    ASSERT_TRUE(engine::PropertyList::writeToFile(table, fileOf(kRows[1])));
    placeDownloadedCommandTable();

    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    for (const RowCase& row : kRows) {
        Item* item = page->getItem(row.index);
        // Rows 1 and 3 are the two whose files were put in place above; the other three must still
        // show the no-data text, so one file can't turn a neighbouring row green.
        const bool present = row.index == 1 || row.index == 3;
        EXPECT_EQ(statusOf(item), present ? row.statusText : Item::kNoDataText) << row.className;
        EXPECT_EQ(isGreen(item), present) << row.className;
    }
}

TEST_F(TestDataImportLayerTest, BackOnThePageShowsTheResourceMenu)
{
    TestDataImportLayer* page = openImport();
    ASSERT_NE(page, nullptr);
    // Item 5 is the BACK row; it is built on the same item class, so its start button is the one
    // that leads away.
    ASSERT_TRUE(_touches.tap(page->getItem(5)->getStartButton()));
    EXPECT_NE(waitForPage(TestDataImportLayer::kResourceMenuPageId), nullptr);
    EXPECT_NE(debugScene(), nullptr);
}

TEST_F(TestDataImportLayerTest, TheSceneShowsThePageAloneAndItsBackShowsTheResourceMenu)
{
    // Enters by the scene manager instead of a debug page number, so the page runs inside its own
    // scene here.
    ASSERT_NE(SceneManager::sharedManager()->replace(scene_def::SCENE_TEST_DATA_IMPORT), nullptr);
    TestDataImportLayer* page = nullptr;
    // The scene and page are looked up afresh in every step, since neither need be there at first,
    // and page keeps the last result for the checks below.
    ASSERT_TRUE(_driver.stepUntil([&] {
        auto* scene = dynamic_cast<TestDataImportScene*>(shownScene());
        page = scene != nullptr ? dynamic_cast<TestDataImportLayer*>(scene->getRunningLayer()) : nullptr;
        return page != nullptr && page->getItems().size() == 6;
    }));
    // The scene found inside the wait was local to the lambda, so it is fetched again.
    auto* scene = dynamic_cast<TestDataImportScene*>(shownScene());
    EXPECT_EQ(scene->getRunningLayerId(), 1);
    EXPECT_FALSE(scene->getHeaderLayer()->isVisible());
    EXPECT_FALSE(scene->getFooterLayer()->isVisible());
    EXPECT_EQ(page->getContentSize(), KWScene::getVisibleSize());

    ASSERT_TRUE(_touches.tap(page->getItem(5)->getStartButton()));
    EXPECT_NE(waitForPage(TestDataImportLayer::kResourceMenuPageId), nullptr);
    // The BACK row has to leave the import scene altogether: the menu is a page of the debug
    // scene, which wasn't the scene on show before the tap.
    EXPECT_NE(debugScene(), nullptr);
}

} // namespace
