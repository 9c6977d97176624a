// Every row of the menus that only list rows and jump, as tables of tag against caption and
// against what choosing the row shows, on the debug scene.
#include "Classes/Debug/Menu/DebugMenuTestFixture.h"

#include "Core/Preview/ManualPlay/Player.h"
#include "Core/Scene/SceneDef.h"
#include "Debug/DebugDataVersionDown/Layer.h"
#include "Debug/Menu/DangerousMenu.h"
#include "Debug/Menu/DataResetMenu.h"
#include "Debug/Menu/ResourceMenu.h"
#include "Debug/Menu/TestFontMenu.h"
#include "Debug/Menu/TestMenu.h"
#include "Debug/Menu/TestQOXMenu.h"
#include "Debug/Menu/TestQOXUIMenu.h"
#include "Debug/Menu/TestScenarioMenu.h"
#include "Debug/Menu/TestSubTutorialMenu.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace scene_def;

// What choosing a row shows.
struct Effect {
    enum Kind {
        DebugPage,     // the debug scene stays and shows debug page `target`
        BusyDebugPage, // the same, with the busy indicator up
        Scene,         // scene `target` replaces the debug scene
        PushedScene,   // scene `target` goes over the debug scene, which stays underneath
        MenuPage,      // the game's menu scene replaces the debug scene on page `target`
        LinkedPage,    // the same, with the link's "id" (`query`) kept for the page
        VersionTool,   // the version tool goes over the list; the page stays
        Nothing,       // the page stays as it is
    };
    Kind kind;
    int target = 0;
    const char* query = "";
};

Effect debugPage(int page)
{
    return {Effect::DebugPage, page};
}
Effect scene(SceneId id)
{
    return {Effect::Scene, id};
}
Effect menuPage(int page)
{
    return {Effect::MenuPage, page};
}
Effect subTutorial(const char* id)
{
    return {Effect::LinkedPage, 18, id};
}

struct RowCase {
    unsigned int tag;
    std::string caption;
    Effect effect;
};

class DebugMenusTest;

struct MenuCase {
    const char* name;
    std::function<Debug::MenuLayer*(DebugMenusTest&)> show;
    int pageId;
    std::string title;
    int backPage;
    // In the order they are listed.
    std::vector<RowCase> rows;
};

class DebugMenusTest : public DebugMenuTestFixture {
public:
    template <class Menu> static std::function<Debug::MenuLayer*(DebugMenusTest&)> shows()
    {
        return [](DebugMenusTest& test) -> Debug::MenuLayer* { return test.showMenu<Menu>(); };
    }

    int versionTools() const
    {
        const auto& children = _menu->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
            return dynamic_cast<DebugDataVersionDown::Layer*>(child) != nullptr;
        }));
    }

    std::string keptId(int pageId) const
    {
        engine::Dictionary* query = menuScene() != nullptr ? menuScene()->getUrlParametersById(pageId) : nullptr;
        const engine::String* id = query != nullptr ? query->valueForKey("id") : nullptr;
        return id != nullptr ? id->getString() : "(none kept)";
    }

    bool runUntilScene(int id)
    {
        return runUntil([&] { return shownSceneId() == id && director()->getRunningScene() == shownScene(); });
    }

    // Frames until what the row shows is on screen, then what stays with it.
    void expectEffect(const Effect& effect, int menuPageId)
    {
        switch (effect.kind) {
        case Effect::DebugPage:
        case Effect::BusyDebugPage:
            EXPECT_EQ(_debugScene->getPageId(), effect.target);
            EXPECT_EQ(busy(), effect.kind == Effect::BusyDebugPage) << "the busy indicator";
            _driver.stepFrames(3);
            EXPECT_TRUE(debugSceneShown()) << "a debug page is shown in the debug scene";
            EXPECT_EQ(_debugScene->getPageId(), effect.target);
            return;
        case Effect::Scene:
            ASSERT_TRUE(runUntilScene(effect.target)) << "scene " << effect.target << " never showed";
            EXPECT_EQ(director()->getSceneStackSize(), 1u) << "the scene replaces, it is not pushed";
            EXPECT_FALSE(director()->isSceneInStack(_debugScene.get())) << "the debug scene is gone";
            return;
        case Effect::PushedScene:
            ASSERT_TRUE(runUntilScene(effect.target)) << "scene " << effect.target << " never showed";
            EXPECT_EQ(director()->getSceneStackSize(), 2u);
            EXPECT_TRUE(director()->isSceneInStack(_debugScene.get())) << "the debug scene stays underneath";
            return;
        case Effect::MenuPage:
        case Effect::LinkedPage:
            ASSERT_TRUE(runUntilScene(SCENE_MENU_PAGE)) << "the menu scene never showed";
            EXPECT_EQ(menuScene()->getPageId(), effect.target);
            EXPECT_NE(waitForPage(effect.target), nullptr);
            EXPECT_FALSE(director()->isSceneInStack(_debugScene.get())) << "the debug scene is gone";
            if (effect.kind == Effect::LinkedPage) {
                EXPECT_EQ(keptId(effect.target), effect.query);
                // The player asks for the sub-tutorial the link names.
                ASSERT_TRUE(runUntil([&] { return !requestsOn(CCCB::ManualPlay::Player::kApiPath).empty(); }));
                EXPECT_EQ(requestsOn(CCCB::ManualPlay::Player::kApiPath).front().field("id"), effect.query);
            }
            return;
        case Effect::VersionTool:
            EXPECT_EQ(versionTools(), 1);
            _driver.stepFrames(3);
            EXPECT_TRUE(debugSceneShown());
            EXPECT_EQ(_debugScene->getPageId(), menuPageId);
            return;
        case Effect::Nothing:
            _driver.stepFrames(3);
            EXPECT_TRUE(debugSceneShown());
            EXPECT_EQ(_debugScene->getPageId(), menuPageId);
            EXPECT_EQ(versionTools(), 0);
            EXPECT_FALSE(busy());
            return;
        }
    }
};

const std::vector<MenuCase>& menus()
{
    static const std::vector<MenuCase> cases = {
        {"TestMenu",
         DebugMenusTest::shows<Debug::TestMenu>(),
         15,
         "テスト",
         14,
         {
             {1, "コマンド", scene(SCENE_TEST_BATTLE)},
             {2, "ユニット", scene(SCENE_TEST_BATTLE_CHARACTER)},
             {3, "ストーリー", debugPage(24)},
             {4, "イベント OP", scene(SCENE_DEBUG_EVENT_SUMMARY_SELECT)},
             {6, "バトル", debugPage(16)},
             {7, "バトル結果", debugPage(18)},
             {9, "サブ チュートリアル", debugPage(23)},
             {5, "ネイティブ ページ", debugPage(21)},
             {10, "サウンド", scene(SCENE_TEST_SOUND)},
             {14, "Crash", scene(SCENE_TEST_CRASH)},
         }},
        {"TestQOXMenu",
         DebugMenusTest::shows<Debug::TestQOXMenu>(),
         21,
         "テスト ネイティブ ページ",
         15,
         {
             {23, "UI Parts", debugPage(22)},           {24, "Page Home", menuPage(1)},
             {25, "Page Profile", menuPage(3)},         {26, "Page Gardeing", menuPage(2)},
             {27, "Page Unit Collection", menuPage(4)}, {28, "Page Unit List", menuPage(5)},
             {29, "Page Unit Sell", menuPage(6)},       {30, "Page Unit Mix Base", menuPage(7)},
             {31, "Page Unit Mix Mate", menuPage(8)},   {32, "Page Unit Mix Conf", menuPage(9)},
             {33, "Page Unit Evo Base", menuPage(10)},  {34, "Page Unit Deck All", menuPage(15)},
             {36, "Page Unit Equip", menuPage(14)},     {35, "Page Equipment Unit", menuPage(13)},
             {41, "Page Equipment List", menuPage(19)}, {42, "Page Equipment Set", menuPage(20)},
             {38, "Page Deck", menuPage(16)},           {43, "Page Many Battle", menuPage(21)},
             {39, "Movie Player", menuPage(17)},        {40, "Http Connection", debugPage(9)},
         }},
        {"TestQOXUIMenu",
         DebugMenusTest::shows<Debug::TestQOXUIMenu>(),
         22,
         "テスト ネイティブ UI",
         21,
         {
             {44, "Header & Footer", debugPage(1)},
             {45, "Unit Sort", debugPage(2)},
             {46, "Unit Icon", debugPage(3)},
             {47, "Unit Detail", debugPage(6)},
             {48, "Page Hint Display", debugPage(4)},
             {49, "Command Selector", debugPage(5)},
             {50, "Custom Label", debugPage(8)},
             {51, "Unit Incentive", debugPage(10)},
             {52, "Unit Add List", debugPage(11)},
             {53, "Info Text", debugPage(12)},
             {54, "Equipment Incentive", debugPage(13)},
         }},
        {"TestSubTutorialMenu",
         DebugMenusTest::shows<Debug::TestSubTutorialMenu>(),
         23,
         "テスト サブ チュートリアル",
         15,
         {
             {55, "パーティ編成", subTutorial("party")},
             {56, "進化 其の一", subTutorial("evo1")},
             {57, "進化 其の二", subTutorial("evo2")},
             {58, "強化 其の一", subTutorial("mix1")},
             {59, "強化 其の二", subTutorial("mix2")},
         }},
        {"TestScenarioMenu",
         DebugMenusTest::shows<Debug::TestScenarioMenu>(),
         24,
         "テスト シナリオ",
         15,
         {
             {60, "シナリオ再生", scene(SCENE_DEBUG_SPEAK_SELECT)},
             {61, "キャラチェック", {Effect::BusyDebugPage, 27}},
         }},
        {"TestFontMenu",
         DebugMenusTest::shows<Debug::TestFontMenu>(),
         25,
         "テスト Font",
         15,
         {
             {63, "入力してチェック", debugPage(26)},
             {62, "List up. but not return.", {Effect::PushedScene, SCENE_TEST_FONT}},
         }},
        {"ResourceMenu",
         DebugMenusTest::shows<Debug::ResourceMenu>(),
         28,
         "リソース",
         14,
         {
             {64, "バージョン変更", {Effect::VersionTool}},
             {65, "マスタデータ更新", debugPage(29)},
             {66, "マスタデータ 更新日時 調整", debugPage(30)},
             {67, "URLでダウンロード", scene(SCENE_DEBUG_DL)},
             {68, "バトル テストセーブデータ作成", debugPage(31)},
             {69, "タイトルユニット ウォッチング", debugPage(32)},
         }},
        {"DataResetMenu",
         DebugMenusTest::shows<Debug::DataResetMenu>(),
         33,
         "データリセット",
         14,
         {
             {70, "ALL", scene(SCENE_TITLE)},
             {71, "データのみ\n(リソースはそのまま)", scene(SCENE_TITLE)},
             {72, "バトル\n(バトルデータ削除を実行してください)", {Effect::Nothing}},
         }},
        {"DangerousMenu",
         DebugMenusTest::shows<Debug::DangerousMenu>(),
         34,
         "<!>危険<!>",
         14,
         {
             {73, "なりすまし", scene(SCENE_IMPERSONATE)},
         }},
    };
    return cases;
}

void PrintTo(const MenuCase& menu, std::ostream* out)
{
    *out << menu.name;
}

// ---- each menu: its rows, title and "BACK" ----------------------------------------------------

class DebugMenuListTest : public DebugMenusTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(DebugMenuListTest, ListsItsRowsInOrderOnceWhateverTimesItEnters)
{
    const MenuCase& menu = GetParam();
    Debug::MenuLayer* shown = menu.show(*this);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPageTitle(), menu.title);
    auto listed = [&] {
        std::vector<std::pair<unsigned int, std::string>> rows;
        for (const Debug::MenuLayer::Item& item : shown->getItems()) {
            rows.emplace_back(item.tag, item.title);
        }
        return rows;
    };
    std::vector<std::pair<unsigned int, std::string>> expected;
    for (const RowCase& row : menu.rows) {
        expected.emplace_back(row.tag, row.caption);
    }
    EXPECT_EQ(listed(), expected);

    // A page taken off the stage and put back (a scene pushed over it and popped) lists once.
    engine::RefPtr<Debug::MenuLayer> kept(shown);
    engine::Node* parent = shown->getParent();
    ASSERT_NE(parent, nullptr);
    shown->removeFromParent();
    parent->addChild(shown);
    _driver.stepFrames(1);
    EXPECT_EQ(listed(), expected);
}

TEST_P(DebugMenuListTest, BackShowsTheMenuAbove)
{
    const MenuCase& menu = GetParam();
    Debug::MenuLayer* shown = menu.show(*this);
    ASSERT_NE(shown, nullptr);
    shown->backToPrevPage();
    expectEffect(debugPage(menu.backPage), menu.pageId);
}

TEST_P(DebugMenuListTest, ATagOfNoRowChangesNothing)
{
    const MenuCase& menu = GetParam();
    ASSERT_NE(menu.show(*this), nullptr);
    const Debug::MenuLayer::Item none = _menu->getItemByTag(999);
    EXPECT_EQ(none.title, "no item");
    _menu->chosenItem(none);
    expectEffect({Effect::Nothing}, menu.pageId);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Menus, DebugMenuListTest, ::testing::ValuesIn(menus()),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// ---- each row: what choosing it shows ---------------------------------------------------------

struct RowOfMenu {
    const MenuCase* menu;
    RowCase row;
};

void PrintTo(const RowOfMenu& row, std::ostream* out)
{
    *out << row.menu->name << " row " << row.row.tag;
}

std::vector<RowOfMenu> everyRow()
{
    std::vector<RowOfMenu> rows;
    for (const MenuCase& menu : menus()) {
        for (const RowCase& row : menu.rows) {
            rows.push_back({&menu, row});
        }
    }
    return rows;
}

class DebugMenuRowTest : public DebugMenusTest, public ::testing::WithParamInterface<RowOfMenu> {};

TEST_P(DebugMenuRowTest, ChoosingTheRowShowsItsTarget)
{
    const RowOfMenu& row = GetParam();
    ASSERT_NE(row.menu->show(*this), nullptr);
    ASSERT_EQ(_menu->getItemByTag(row.row.tag).title, row.row.caption);
    choose(row.row.tag);
    expectEffect(row.row.effect, row.menu->pageId);
}

INSTANTIATE_TEST_SUITE_P(Rows, DebugMenuRowTest, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<RowOfMenu>& info) {
                             return std::string(info.param.menu->name) + "_" + std::to_string(info.param.row.tag);
                         });

// ---- what the tables do not show --------------------------------------------------------------

TEST_F(DebugMenusTest, EachUseOfTheVersionRowAddsAnotherToolOverTheList)
{
    ASSERT_NE(showMenu<Debug::ResourceMenu>(), nullptr);
    choose(64);
    choose(64);
    EXPECT_EQ(versionTools(), 2);
    _driver.stepFrames(3);
    EXPECT_TRUE(debugSceneShown());
    EXPECT_EQ(_debugScene->getPageId(), Debug::ResourceMenu::kPageId);
}

TEST_F(DebugMenusTest, AfterAMenuPageOnlyANewDebugPageRequestBringsTheDebugSceneBack)
{
    ASSERT_NE(showMenu<Debug::TestQOXMenu>(), nullptr);
    choose(24);
    ASSERT_TRUE(runUntilScene(SCENE_MENU_PAGE));
    _driver.stepFrames(30);
    EXPECT_EQ(shownSceneId(), SCENE_MENU_PAGE) << "nothing goes back by itself";

    Debug::Scene* again = Debug::Scene::changePageById(Debug::TestMenu::kPageId);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, _debugScene.get()) << "a new debug scene";
    ASSERT_TRUE(runUntilScene(SCENE_DEBUG));
    EXPECT_EQ(again->getPageId(), Debug::TestMenu::kPageId);
}

} // namespace
