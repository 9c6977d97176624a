// The situation menus against the loopback server: the lists fetched, kept in their files and read
// back as rows by number, and the battle, battle result and tower situations started from them.
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Scene/SceneDef.h"
#include "Debug/Menu/TestBattleMenu.h"
#include "Debug/Menu/TestBattleResultMenu.h"
#include "Debug/Menu/TestBattleResultSituationMenu.h"
#include "Debug/Menu/TestBattleSituationMenu.h"
#include "Debug/Menu/TestTowerSituationMenu.h"
#include "ManyBattle/ManyBattleLayer.h"
#include "support/ResourcePack.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Debug::TestBattleMenu;
using Debug::TestBattleResultMenu;
using Debug::TestBattleResultSituationMenu;
using Debug::TestBattleSituationMenu;
using Debug::TestTowerSituationMenu;

using Rows = std::vector<std::pair<unsigned int, std::string>>;

// Turns the items into plain pairs in menu order, so that one comparison covers tags, titles,
// order and repeats.
Rows rowsOf(const Debug::MenuLayer* menu)
{
    Rows rows;
    for (const Debug::MenuLayer::Item& item : menu->getItems()) {
        rows.emplace_back(item.tag, item.title);
    }
    return rows;
}

class SituationMenuTest : public DebugSceneTestFixture {
public:
    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        _server.setRoute(TestBattleMenu::kListPath, testsupport::testDataText("Debug/situations_battle.json"));
        // The star answers for every situation number, so a test can choose a row without a route
        // of its own. A test that needs another answer sets the exact path, which must win over
        // the star.
        _server.setRoute("instant_battlej/situation/*", testsupport::serverFixtureText("battle_start.json"));
    }

    // The situation list fetched from page 16 and its menu shown.
    TestBattleSituationMenu* fetchBattleSituations()
    {
        TestBattleMenu* menu = openDebugPageAs<TestBattleMenu>(TestBattleMenu::kPageId);
        if (menu == nullptr) {
            return nullptr;
        }
        // Fetches the list and, when that succeeds, moves on to the situation menu, so the page
        // changes only some steps later.
        menu->situationMenu();
        // Null when the page does not come and also when it is of another class, so the caller's
        // one check covers both.
        return dynamic_cast<TestBattleSituationMenu*>(waitForPage(TestBattleSituationMenu::kPageId));
    }

    // Choosing a row of the tag, whether or not the menu lists one.
    static void choose(Debug::MenuLayer* menu, unsigned int tag) { menu->chosenItem(Debug::MenuLayer::Item(tag, "")); }

    // Looks the system up on each call instead of keeping a pointer, because the system is
    // replaced when a battle scene starts. A manager fetched before that point must not be used
    // after it.
    static BattleDataManager* battleData()
    {
        Battle::System* system = Battle::System::sharedSystem();
        return system != nullptr ? system->getDataManager() : nullptr;
    }

    // The shown scene is tested for null at each step, as there may be none for a moment; stepping
    // then goes on. False means that stepUntil gave up before the scene came.
    bool waitForScene(scene_def::SceneId id)
    {
        return _driver.stepUntil([&] {
            KWScene* scene = shownScene();
            return scene != nullptr && scene->getSceneId() == id;
        });
    }
};

TEST_F(SituationMenuTest, TheTestBattleMenusListTheirRowsAndLeadBack)
{
    struct Case {
        int page;
        Rows rows;
        int back;
    };
    // No list is fetched in this test, so the two situation menus have no file to read and open
    // without rows.
    const Case cases[] = {
        {TestBattleMenu::kPageId,
         {{19, "特殊セーブデータ"}, {22, "シチュエーション選択"}, {20, "バトルデータ"}, {18, "背景"}},
         15},
        {TestBattleResultMenu::kPageId, {{22, "シチュエーション選択"}}, 15},
        {TestBattleSituationMenu::kPageId, {}, 16},
        {TestBattleResultSituationMenu::kPageId, {}, 18},
    };
    for (const Case& c : cases) {
        auto* menu = dynamic_cast<Debug::MenuLayer*>(openDebugPage(c.page));
        ASSERT_NE(menu, nullptr) << "page " << c.page;
        EXPECT_EQ(rowsOf(menu), c.rows) << "page " << c.page;
        // Called directly, without a touch on the bar's button; that path has its test with the
        // plain menu.
        menu->backToPrevPage();
        EXPECT_NE(waitForPage(c.back), nullptr) << "back from page " << c.page;
    }
}

TEST_F(SituationMenuTest, TheTestBattleMenusSceneRowsReplaceTheDebugScene)
{
    const std::pair<unsigned int, scene_def::SceneId> cases[] = {
        {19, scene_def::SCENE_TEST_BATTLE_BOSS},
        {20, scene_def::SCENE_TEST_BATTLE_DATA},
        {18, scene_def::SCENE_TEST_BATTLE_BG},
    };
    for (const auto& [tag, id] : cases) {
        // Each row takes the debug scene away, so the menu is opened anew for each case and the
        // pointer from the turn before is not used again.
        auto* menu = openDebugPageAs<TestBattleMenu>(TestBattleMenu::kPageId);
        ASSERT_NE(menu, nullptr);
        choose(menu, tag);
        EXPECT_TRUE(waitForScene(id)) << "row " << tag;
    }
}

TEST_F(SituationMenuTest, TheBattleListIsKeptInItsFileAndListedByNumber)
{
    TestBattleSituationMenu* menu = fetchBattleSituations();
    ASSERT_NE(menu, nullptr);

    const std::string path = KWFileUtils::writablePathForApp(TestBattleMenu::kListFile);
    // Reads the file with the property list reader, so these checks cover what was written and not
    // what the menu holds in memory.
    engine::Dictionary* kept = engine::PropertyList::readDictionaryFromFile(path);
    ASSERT_NE(kept, nullptr) << path;
    // The file maps each situation's number, as text, to a dictionary, and the fields to post lie
    // one level further down under post_param.
    auto* two = dynamic_cast<engine::Dictionary*>(kept->objectForKey("2"));
    ASSERT_NE(two, nullptr);
    auto* fields = dynamic_cast<engine::Dictionary*>(two->objectForKey("post_param"));
    ASSERT_NE(fields, nullptr);
    ASSERT_NE(fields->valueForKey("a"), nullptr);
    // The value holds both separators of a form body on purpose: posted as it stands, it would
    // turn into a shorter a and an extra field c.
    EXPECT_EQ(fields->valueForKey("a")->getString(), "1&c=3");

    // A key that is no number counts as 0; two keys of one number keep the reply's order; plain
    // members are no rows.
    EXPECT_EQ(rowsOf(menu), (Rows{{0, ""}, {1, "One"}, {1, "One again"}, {2, "Two"}, {10, "Ten"}}));
    // The infos run in the same order as the rows, so infos[1] belongs to "One" and infos[3] to
    // "Two".
    const std::vector<TestBattleSituationMenu::Info>& infos = menu->getInfos();
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[0].requestUrl, "instant_battlej/situation/header");
    EXPECT_EQ(infos[1].postParam, (std::map<std::string, std::string>{{"deck_no", "1"}}));
    // A field that is no text is sent empty.
    EXPECT_EQ(infos[3].postParam, (std::map<std::string, std::string>{{"a", "1&c=3"}, {"b", "2"}, {"z", ""}}));
}

TEST_F(SituationMenuTest, AMenuShownAgainReadsTheFileThereIsThen)
{
    TestBattleSituationMenu* menu = fetchBattleSituations();
    ASSERT_NE(menu, nullptr);
    // The fetch has filled this file, so rows remembered from the first showing would turn up
    // again below if the menu did not read anew.
    std::filesystem::remove(KWFileUtils::writablePathForApp(TestBattleMenu::kListFile));
    // An output stream creates no missing folders, and a failed open would pass unnoticed here:
    // the result menu would then meet an absent file instead of a broken one.
    std::filesystem::create_directories(KWFileUtils::writablePathForApp("save"));
    {
        // The inner scope closes the stream, which puts the text on disk before a menu reads it.
        std::ofstream broken(KWFileUtils::writablePathForApp(TestBattleResultMenu::kListFile));
        broken << "not a property list";
    }
    // The battle menu finds no file and the result menu finds one that cannot be parsed; both have
    // to end up with an empty list.
    for (int page : {TestBattleSituationMenu::kPageId, TestBattleResultSituationMenu::kPageId}) {
        // From another page, so that the menu enters the stage afresh.
        ASSERT_NE(openDebugPage(15), nullptr);
        auto* shown = dynamic_cast<Debug::MenuLayer*>(openDebugPage(page));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->getItems().empty()) << "page " << page;
    }
}

TEST_F(SituationMenuTest, ABattleSituationPostsItsFieldsInKeyOrderAndStartsTheBattle)
{
    TestBattleSituationMenu* menu = fetchBattleSituations();
    ASSERT_NE(menu, nullptr);
    BattleDataManager* data = battleData();
    ASSERT_NE(data, nullptr);
    // Raised first, so that the last check, which expects it lowered, starts from the opposite
    // state.
    data->setStaminaConnectionFlag(true);

    choose(menu, 2);
    ASSERT_TRUE(waitForScene(scene_def::SCENE_BATTLE));
    std::optional<server::LoopbackGameServer::Request> sent = _server.lastRequest("instant_battlej/situation/2");
    ASSERT_TRUE(sent.has_value());
    // "&" in a value stays inside its field.
    EXPECT_EQ(sent->field("a"), std::optional<std::string>("1&c=3"));
    EXPECT_EQ(sent->field("b"), std::optional<std::string>("2"));
    // A field c could only come from splitting the value of a at its "&".
    EXPECT_FALSE(sent->field("c").has_value());
    // The leading "&" ties each match to the start of a field, so letters inside a value cannot
    // match. It also means that something else comes before a in the body.
    const std::size_t a = sent->body.find("&a=");
    const std::size_t b = sent->body.find("&b=");
    ASSERT_NE(a, std::string::npos) << sent->body;
    ASSERT_NE(b, std::string::npos) << sent->body;
    EXPECT_LT(a, b);

    // The battle scene made a fresh battle system, so its data manager is asked, not the old one.
    BattleDataManager* started = battleData();
    ASSERT_NE(started, nullptr);
    // The battle kept here is the reply of the star route set in SetUp; the refused battle further
    // down expects false at this point.
    EXPECT_TRUE(started->isSaveJsonData());
    EXPECT_FALSE(started->getStaminaConnectionFlag());
}

TEST_F(SituationMenuTest, ARepeatedNumberRunsTheFirstSituationOfIt)
{
    TestBattleSituationMenu* menu = fetchBattleSituations();
    ASSERT_NE(menu, nullptr);
    // "One" and "One again" share the tag 1, and the search stops at the first, whose url ends in
    // 1. A request ending in 01 would mean that the second had run.
    choose(menu, 1);
    ASSERT_TRUE(waitForScene(scene_def::SCENE_BATTLE));
    EXPECT_TRUE(_server.lastRequest("instant_battlej/situation/1").has_value());
    EXPECT_FALSE(_server.lastRequest("instant_battlej/situation/01").has_value());
}

TEST_F(SituationMenuTest, ARefusedBattleStillStartsWithNoBattleKept)
{
    TestBattleSituationMenu* menu = fetchBattleSituations();
    ASSERT_NE(menu, nullptr);
    BattleDataManager* data = battleData();
    ASSERT_NE(data, nullptr);
    // Stores a valid battle before the refusal, so that one left over from earlier would show up
    // as true at the end.
    ASSERT_TRUE(data->saveBattleDataWithString(testsupport::serverFixtureText("battle_start.json")));
    // Judged a success by the connection, refused by the battle store.
    _server.setRoute("instant_battlej/situation/10", R"({"error_cd":100000})");

    choose(menu, 10);
    ASSERT_TRUE(waitForScene(scene_def::SCENE_BATTLE));
    BattleDataManager* started = battleData();
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(started->isSaveJsonData());
}

TEST_F(SituationMenuTest, ANumberOfNoSituationDoesNothing)
{
    TestBattleSituationMenu* menu = fetchBattleSituations();
    ASSERT_NE(menu, nullptr);
    const std::size_t before = _server.requestCount();
    // The rows carry the numbers 0, 1, 1, 2 and 10, so 7 finds nothing.
    choose(menu, 7);
    // Gives a stray request time to reach the server; without this the count could match merely
    // because it was read too early.
    settle();
    EXPECT_EQ(_server.requestCount(), before);
    EXPECT_EQ(shownPage(), menu);
}

TEST_F(SituationMenuTest, AResultSituationOpensTheBattleResultScene)
{
    // The result menu has a list path and a file of its own, so the battle list route from SetUp
    // does not serve it.
    _server.setRoute(TestBattleResultMenu::kListPath,
                     testsupport::serverFixtureText("instant_battle_result_menuj_standard.json"));
    // A bare success code is the whole reply, and the result scene has to open on that alone.
    _server.setRoute("instant_battle_resultj/situation/1", R"({"error_cd":0})");
    auto* menu = openDebugPageAs<TestBattleResultMenu>(TestBattleResultMenu::kPageId);
    ASSERT_NE(menu, nullptr);
    choose(menu, 22);
    auto* situations =
        dynamic_cast<TestBattleResultSituationMenu*>(waitForPage(TestBattleResultSituationMenu::kPageId));
    ASSERT_NE(situations, nullptr);
    EXPECT_TRUE(std::filesystem::exists(KWFileUtils::writablePathForApp(TestBattleResultMenu::kListFile)));
    ASSERT_EQ(rowsOf(situations), (Rows{{1, "Gate of Dusk cleared"}}));

    choose(situations, 1);
    ASSERT_TRUE(waitForScene(scene_def::SCENE_BATTLE_RESULT));
    EXPECT_TRUE(_server.lastRequest("instant_battle_resultj/situation/1").has_value());
}

TEST_F(SituationMenuTest, AFailedListLeavesTheFileAndThePage)
{
    TestBattleMenu* menu = openDebugPageAs<TestBattleMenu>(TestBattleMenu::kPageId);
    ASSERT_NE(menu, nullptr);
    _server.setRoute(TestBattleMenu::kListPath, R"({"error_cd":5})");
    menu->situationMenu();
    // Waits until the server has been asked. Otherwise the unchanged page below would prove
    // nothing, as the refusal might not have arrived yet.
    ASSERT_TRUE(_driver.stepUntil([&] { return _server.lastRequest(TestBattleMenu::kListPath).has_value(); }));
    settle();
    EXPECT_EQ(shownPage(), menu);
    EXPECT_FALSE(std::filesystem::exists(KWFileUtils::writablePathForApp(TestBattleMenu::kListFile)));
}

TEST_F(SituationMenuTest, ATowerSituationOpensTheTowerPageOnItsDocument)
{
    _server.setRoute(TestTowerSituationMenu::kListPath, testsupport::testDataText("Debug/situations_tower.json"));
    _server.setRoute("instant_towerj/situation/*", testsupport::serverFixtureText("manybattlej_index.json"));
    auto* menu = openDebugPageAs<TestTowerSituationMenu>(TestTowerSituationMenu::kPageId);
    ASSERT_NE(menu, nullptr);
    // No row is chosen to start the fetch: the tower menu asks for its list by itself once it is
    // shown, so the test waits for its three rows.
    ASSERT_TRUE(_driver.stepUntil([&] { return menu->getItems().size() == 3; }));
    // These tags are positions counted from 0, unlike the numbers of the battle menu, while the
    // urls count from 1. Choosing tag 1 thus leads to "Floor two" and to situation/2.
    EXPECT_EQ(rowsOf(menu), (Rows{{0, "Floor one"}, {1, "Floor two"}, {2, ""}}));

    choose(menu, 1);
    auto* tower = dynamic_cast<ManyBattleLayer*>(waitForPage(ManyBattleLayer::kPageId));
    ASSERT_NE(tower, nullptr);
    QOXScene* scene = menuScene();
    ASSERT_NE(scene, nullptr);
    // The scene holds the parameters under the id of the page they are meant for, so they are
    // asked of the scene and not of the tower page.
    engine::Dictionary* parameters = scene->getUrlParametersById(ManyBattleLayer::kPageId);
    ASSERT_NE(parameters, nullptr);
    ASSERT_NE(parameters->valueForKey(TestTowerSituationMenu::kRequestUrlParam), nullptr);
    // The url reaches the page whole, as one parameter.
    EXPECT_EQ(parameters->valueForKey(TestTowerSituationMenu::kRequestUrlParam)->getString(),
              "instant_towerj/situation/2");
    // A count of one shows that the slashes in the url did not break it into further parameters.
    EXPECT_EQ(parameters->count(), 1u);
}

TEST_F(SituationMenuTest, TheTowerPageAsksForTheSituationsDocument)
{
    _server.setRoute(TestTowerSituationMenu::kListPath, testsupport::testDataText("Debug/situations_tower.json"));
    _server.setRoute("instant_towerj/situation/*", testsupport::serverFixtureText("manybattlej_index.json"));
    auto* menu = openDebugPageAs<TestTowerSituationMenu>(TestTowerSituationMenu::kPageId);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return menu->getItems().size() == 3; }));
    choose(menu, 0);
    ASSERT_NE(waitForPage(ManyBattleLayer::kPageId), nullptr);
    // Tag 0 is the first row, whose document is situation/1.
    ASSERT_TRUE(_driver.stepUntil([&] { return _server.lastRequest("instant_towerj/situation/1").has_value(); }));
    // The situation's url has to take the place of the page's usual index request, not come on top
    // of it.
    EXPECT_FALSE(_server.lastRequest(ManyBattleLayer::kPathIndex).has_value());
}

} // namespace
