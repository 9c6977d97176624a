/*
 * Opens the boss case list through the scene manager, chooses rows by calling the cell action or
 * by a simulated tap, and checks which files the battle is given, what becomes of the stored
 * continue count and which layer the scene runs next. A case's files have to be in the save folder
 * before its row is chosen, or the choice is refused with an alert. The loading indicator, the
 * debug data manager and the user defaults outlive a single scene. Tests that go through several
 * cases therefore store the count afresh and pop the scene in each round.
 */
#include "Classes/Battle/BaseLayer/BattleServerFixture.h"

#include "Battle/BattleUnit.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleLayer.h"
#include "Debug/BattleExt/TestBattleUnit.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleBossScene.h"
#include "Debug/TestBattleBossSettingLayer.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "support/NodeSearch.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Suffixes of a case's save files: the case id and an underscore go in front, as in
// 210025_sv_command.plist. The order matters for copying and removing only; the battle's load
// order is another one.
constexpr const char* kCaseFiles[] = {"sv_battle_stage.plist", "sv_battle_battles.plist", "sv_battle_units.plist",
                                      "sv_command.plist"};

// Scene 28 as the test battle menu opens it, with the fixture case's save files where the developer
// puts them ("AppData/save/"), under whichever case ids a test gives them.
class TestBattleBossSceneTest : public BattleServerFixture {
protected:
    void SetUp() override
    {
        BattleServerFixture::SetUp();
        // Names are appended to this path without a separator, so it has to end in one. An empty
        // path would put "save" under the working directory, hence the check before anything is
        // created.
        _app = KWFileUtils::writablePathForApp();
        ASSERT_FALSE(_app.empty());
        // The stage, units and battles files are later named relative to this folder, as in
        // save/210025_sv_battle_stage.plist, so the folder must be a search path.
        engine::FileUtils::getInstance()->addSearchPath(_app, true);
        fs::create_directories(_app + "save");
        // The setting is stored between runs, so it is put back to 0 rather than left at what an
        // earlier battle chose.
        engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
        engine::UserDefault::getInstance()->flush();
    }

    // The fixture case's files as the case's, leaving out the one named.
    void installCase(int caseId, const std::string& leftOut = "")
    {
        // The source is the data of case 210025 whatever the target: installCase(990010) copies
        // 210025_sv_command.plist to save/990010_sv_command.plist.
        const std::string fixtures = std::string(DH_SOURCE_DIR) + "/tests/data/Debug/boss/210025_";
        for (const char* file : kCaseFiles) {
            // Leaving a file out skips its copy but deletes nothing, so a file of that name from
            // an earlier call stays. A test that needs it absent removes it first.
            if (leftOut != file) {
                // Without the overwrite option copy_file throws when the target already exists,
                // for example when the case was installed before.
                fs::copy_file(fixtures + file, _app + "save/" + std::to_string(caseId) + "_" + file,
                              fs::copy_options::overwrite_existing);
            }
        }
    }

    // Gives null, with nothing run, when the manager makes no scene of the expected type; the
    // caller has to check before using it.
    TestBattleBossScene* enterBossTest()
    {
        auto* scene = dynamic_cast<TestBattleBossScene*>(
            SceneManager::sharedManager()->create(scene_def::SCENE_TEST_BATTLE_BOSS));
        if (scene != nullptr) {
            director()->runWithScene(scene);
            // Entered on the first frame, the list made on the second and running from the third.
            _driver.stepFrames(3);
        }
        return scene;
    }

    // Null as soon as the running layer is something other than the list, so the result also tells
    // whether the list is still in place.
    static TestBattleBossSettingLayer* caseList(TestBattleBossScene* scene)
    {
        return dynamic_cast<TestBattleBossSettingLayer*>(scene->getRunningLayer());
    }

    // A row number is the case's position in getTestCases(). An unknown id gives -1, which is no
    // valid row.
    static int rowOf(TestBattleBossSettingLayer* list, int caseId)
    {
        const auto& cases = list->getTestCases();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].id == caseId) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The fallback -7 is a value these tests neither store nor expect, so a missing key cannot
    // pass for a count of 0 or 2.
    static int continueCount()
    {
        return engine::UserDefault::getInstance()->getIntegerForKey("battleContinueCount", -7);
    }

    std::string _app;
};

TEST_F(TestBattleBossSceneTest, TheListShowsEveryCaseWithItsIdOnAlternatingRows)
{
    TestBattleBossScene* scene = enterBossTest();
    ASSERT_NE(scene, nullptr);
    auto* data = BattleDebugDataManager::ofBattle();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getDebugType(), BattleDebugDataManager::DEBUG_TYPE_BATTLE);
    EXPECT_FALSE(Loading::isShow()) << "the list comes without the battle's busy indicator";
    TestBattleBossSettingLayer* list = caseList(scene);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(scene->getRunningLayerId(), BattleScene::LAYER_ID_RUN);
    EXPECT_TRUE(list->isRunning());

    const auto& cases = list->getTestCases();
    // With 37 cases the rows run from 0 to 36. Other tests rely on this order: row 0 is case
    // 210025 and row 36 is "Back to Title".
    ASSERT_EQ(cases.size(), 37u);
    EXPECT_EQ(cases.front().id, 210025);
    EXPECT_EQ(cases[7].title, "Continue limit -3");
    EXPECT_EQ(cases.back().id, 999999);
    EXPECT_EQ(cases.back().title, "Back to Title");
    const std::vector<std::string> titles = list->getCellTitles();
    ASSERT_EQ(titles.size(), cases.size());
    EXPECT_EQ(titles[15], "Abnormal state -All\nID:990104");

    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize(), KWScene::getVisibleSize());
    struct Row {
        int index;
        const char* text;
        int opacity;
    };
    // Even rows have opacity 20 and odd rows 50. Row 37 is one past the last case: it must still
    // give a cell, titled "No Title", with the odd row's opacity.
    for (const Row& row :
         {Row{0, "Chapter 1 Boss\nID:210025", 20}, Row{1, "Chapter 2 Boss\nID:220015", 50}, Row{37, "No Title", 50}}) {
        SCOPED_TRACE(row.index);
        engine::TableViewCell* cell = list->tableCellAtIndex(table, row.index);
        ASSERT_NE(cell, nullptr);
        auto* label = dynamic_cast<engine::Label*>(cell->getChildByTag(TestBattleBossSettingLayer::kRowLabelTag));
        auto* band =
            dynamic_cast<engine::LayerColor*>(cell->getChildByTag(TestBattleBossSettingLayer::kRowBackgroundTag));
        ASSERT_NE(label, nullptr);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(label->getString(), row.text);
        EXPECT_EQ(band->getOpacity(), row.opacity);
        EXPECT_EQ(band->getContentSize(), engine::Size(KWScene::getVisibleSize().width, 120.0f));
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
    }
}

// Each case reads its own four files, the commands by full path, in the initializer's order; only
// the continue-limit cases start with no continue used.
TEST_F(TestBattleBossSceneTest, ACaseGivesItsFilesToTheBattleAndOnlyContinueCasesResetTheCount)
{
    struct Case {
        int id;
        bool resetsContinues;
    };
    // Ids on both sides of 990010 to 990012 are included, so a reset that reached beyond the
    // continue-limit cases would show.
    for (const Case& c : {Case{210025, false}, Case{990001, false}, Case{990010, true}, Case{990011, true},
                          Case{990012, true}, Case{990100, false}, Case{999928, false}}) {
        SCOPED_TRACE(c.id);
        installCase(c.id);
        // Starting from 2 keeps the outcomes apart: 0 means the case reset the count, 2 that it
        // left it alone.
        engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 2);
        TestBattleBossScene* scene = enterBossTest();
        ASSERT_NE(scene, nullptr);
        TestBattleBossSettingLayer* list = caseList(scene);
        ASSERT_NE(list, nullptr);
        const int row = rowOf(list, c.id);
        ASSERT_GE(row, 0);

        // The action is called directly and no frame is stepped before the checks, so they see
        // what the choice does at once.
        list->actionOfCellTouched(row);
        const std::string prefix = "save/" + std::to_string(c.id) + "_";
        EXPECT_EQ(BattleDebugDataManager::ofBattle()->getLoadPaths(),
                  (std::vector<std::string>{prefix + "sv_battle_stage.plist", _app + prefix + "sv_command.plist",
                                            prefix + "sv_battle_units.plist", prefix + "sv_battle_battles.plist"}));
        EXPECT_EQ(continueCount(), c.resetsContinues ? 0 : 2);
        EXPECT_TRUE(Loading::isShow());
        // This is the requested layer id, not the running one: the change of layer still waits for
        // a frame.
        EXPECT_EQ(scene->getRequestedRunningLayerId(), BattleScene::LAYER_ID_BUILD_BATTLE_LAYER);
        // The scene is popped and two frames run so the next case enters a new one. The choice
        // left the indicator showing, and it would carry over into that round unless dismissed.
        director()->popScene();
        _driver.stepFrames(2);
        Loading::dismiss();
    }
}

TEST_F(TestBattleBossSceneTest, TheFirstCaseTappedPlaysANormalBattleFromItsFiles)
{
    installCase(210025);
    TestBattleBossScene* scene = enterBossTest();
    ASSERT_NE(scene, nullptr);
    TestBattleBossSettingLayer* list = caseList(scene);
    ASSERT_NE(list, nullptr);
    // Row 0 is case 210025, the one installed above. The tap goes to the row's background, so the
    // table's own touch handling is covered as well.
    engine::TableViewCell* first = list->getTableView()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(_touches.tap(first->getChildByTag(TestBattleBossSettingLayer::kRowBackgroundTag)));

    ASSERT_TRUE(_driver.stepUntil([&] { return dynamic_cast<BattleLayer*>(scene->getRunningLayer()) != nullptr; }, 10))
        << "the battle layer takes the list's place";
    auto* layer = dynamic_cast<BattleLayer*>(scene->getRunningLayer());
    // The cast to BattleLayer also succeeds for a class derived from it, so the debug layer has to
    // be ruled out separately.
    EXPECT_EQ(dynamic_cast<TestBattleLayer*>(layer), nullptr) << "the normal battle layer";
    // The whole scene is searched, because a list that is no longer the running layer could still
    // be attached somewhere in the tree.
    EXPECT_EQ(testsupport::findNode(
                  scene, [](engine::Node* node) { return dynamic_cast<TestBattleBossSettingLayer*>(node) != nullptr; }),
              nullptr);
    _driver.stepFrames(1);
    EXPECT_EQ(scene->getRunningLayerId(), BattleScene::LAYER_ID_RUN_BATTLE_LAYER);
    EXPECT_TRUE(layer->isRunning());
    // Bounded by the wall clock as well as by a step limit, so a battle that never reaches its
    // action step fails the test instead of hanging it.
    ASSERT_TRUE(_driver.stepUntil([] { return battle()->getStep() == BStepID::BATTLE_IN_ACTION; }, 20000,
                                  std::chrono::milliseconds(60000)))
        << "the case's battle plays";
    EXPECT_FALSE(Loading::isShow());
    BattleDataManager* data = battle()->getDataManager();
    ASSERT_EQ(data->getUnits()->count(), 4u);
    for (engine::Ref* item : *data->getUnits()) {
        EXPECT_NE(dynamic_cast<BattleUnit*>(item), nullptr);
        EXPECT_EQ(dynamic_cast<TestBattleUnit*>(item), nullptr) << "normal units, not test ones";
    }
}

TEST_F(TestBattleBossSceneTest, ALayoutOfAnotherRootLeavesTheListRunning)
{
    installCase(210025);
    const std::string folder = _dir.file("layouts/ccbi/battle/");
    fs::create_directories(folder);
    // A valid layout whose root is a plain Layer, so no battle layer can come from it. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // layout is read.
    std::ofstream(folder + "BattleLayer.ccbi") << R"({"root": {"class": "Layer"}})";
    engine::FileUtils::getInstance()->addSearchPath(_dir.file("layouts/"), true);
    TestBattleBossScene* scene = enterBossTest();
    ASSERT_NE(scene, nullptr);
    TestBattleBossSettingLayer* list = caseList(scene);
    ASSERT_NE(list, nullptr);
    list->actionOfCellTouched(0);
    _driver.stepFrames(3);
    // The id moves on to the battle layer's step although the layer itself does not change: with
    // such a layout the two disagree, and the list goes on running.
    EXPECT_EQ(scene->getRunningLayerId(), BattleScene::LAYER_ID_RUN_BATTLE_LAYER);
    EXPECT_EQ(scene->getRunningLayer(), list);
    EXPECT_TRUE(list->isRunning());
}

TEST_F(TestBattleBossSceneTest, BackToTitleOpensTheTestBattleMenu)
{
    TestBattleBossScene* scene = enterBossTest();
    ASSERT_NE(scene, nullptr);
    TestBattleBossSettingLayer* list = caseList(scene);
    ASSERT_NE(list, nullptr);
    engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 2);
    list->actionOfCellTouched(36);
    // Both states mean that no case was started: no debug data manager at all, or one without load
    // paths. The null test comes first because the second half dereferences the pointer.
    EXPECT_TRUE(BattleDebugDataManager::ofBattle() == nullptr ||
                BattleDebugDataManager::ofBattle()->getLoadPaths().empty());
    EXPECT_EQ(continueCount(), 2);
    ASSERT_TRUE(_driver.stepUntil([] {
        auto* debug = dynamic_cast<Debug::Scene*>(shownScene());
        auto* page = debug != nullptr ? dynamic_cast<QOXPageLayer*>(debug->getRunningLayer()) : nullptr;
        return page != nullptr && page->getPageId() == 16;
    })) << "the test battle menu shows";
}

// Without its stage or its units a case would start a battle from nothing: it is refused and the
// list stays. Missing waves or commands are the battle's to live with.
TEST_F(TestBattleBossSceneTest, ACaseWithoutItsStageOrUnitsIsRefusedWithAnAlert)
{
    // "every file" is a marker and no file name: in that round nothing is installed, so all four
    // files are missing.
    for (const char* leftOut : {"sv_battle_stage.plist", "sv_battle_units.plist", "every file"}) {
        SCOPED_TRACE(leftOut);
        const int caseId = 990010;
        // The rounds share one case id. The first leaves the units file behind, and without this
        // removal the second round, which is meant to lack it, would still find it.
        for (const char* file : kCaseFiles) {
            fs::remove(_app + "save/" + std::to_string(caseId) + "_" + file);
        }
        if (std::string(leftOut) != "every file") {
            installCase(caseId, leftOut);
        }
        // Case 990010 resets the count when it is accepted, so a count still at 2 shows that the
        // refusal came before the reset.
        engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 2);
        TestBattleBossScene* scene = enterBossTest();
        ASSERT_NE(scene, nullptr);
        TestBattleBossSettingLayer* list = caseList(scene);
        ASSERT_NE(list, nullptr);
        list->actionOfCellTouched(rowOf(list, caseId));
        auto* alert = dynamic_cast<KWAlertLayer*>(testsupport::findNode(
            list, [](engine::Node* node) { return dynamic_cast<KWAlertLayer*>(node) != nullptr; }));
        ASSERT_NE(alert, nullptr);
        // rfind with start position 0 can match at the beginning only, so this checks that the
        // message starts with the text.
        EXPECT_EQ(alert->getMessage().rfind("No data!", 0), 0u) << alert->getMessage();
        if (std::string(leftOut) != "every file") {
            // The alert names the missing file, for example 990010_sv_battle_units.plist. With
            // every file gone no particular name is expected.
            EXPECT_NE(alert->getMessage().find(std::to_string(caseId) + "_" + leftOut), std::string::npos);
        }
        EXPECT_FALSE(Loading::isShow());
        EXPECT_TRUE(BattleDebugDataManager::ofBattle()->getLoadPaths().empty());
        EXPECT_EQ(continueCount(), 2) << "nothing of the case is done";

        alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
        _driver.stepFrames(3);
        // Comparing pointers shows that it is the same list, not a new one made after the alert
        // closed.
        EXPECT_EQ(caseList(scene), list) << "the list stays";
        EXPECT_EQ(scene->getRunningLayerId(), BattleScene::LAYER_ID_RUN);
        director()->popScene();
        _driver.stepFrames(2);
    }
}

} // namespace
