/*
 * Checks how debug pages are made and shown. The first part holds a table of page ids, names and
 * classes against Debug::PageCreator, in both directions and for ids and names outside it. The
 * second part drives Debug::Scene through changePageById(), which makes a new scene when another
 * kind is running and otherwise reuses the debug scene and swaps its page. Changes need frames to
 * take effect, so the tests step the driver before they look at the running scene, the layer stack
 * or the shown page.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/MenuLayer.h"
#include "Debug/Menu/TitleDebugMenuLayer.h"
#include "Debug/PageCreator.h"
#include "Debug/Scene.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// ---- the page table -----------------------------------------------------------------------------

enum class Kind { Page, Menu };

// className is the text that getDumpClassName() returns, which carries the namespace for some
// classes and not for others. kind tells whether the page has to be a Debug::MenuLayer.
struct PageRow {
    int id;
    const char* name;
    const char* className;
    Kind kind;
};

// Ids run from 1 to 34 without a gap. Tests further down use 35 as an id of no page, so a page
// added under that number needs a row here and another number there.
const PageRow kPages[] = {
    {1, "test_header_footer", "QOXTestHeaderFooter", Kind::Page},
    {2, "test_unit_sort", "QOXTestUnitSort", Kind::Page},
    {3, "test_unit_icon", "QOXTestUnitIcon", Kind::Page},
    {4, "test_page_hint_display", "QOXTestPageHintDisplay", Kind::Page},
    {5, "test_command_selector", "QOXTestCommandSelector", Kind::Page},
    {6, "test_unit_detail", "QOXTestUnitDetail", Kind::Page},
    {7, "test_unit_top", "QOXTestPageTop", Kind::Page},
    {8, "test_custom_label", "QOXTestCustomLabel", Kind::Page},
    {9, "test_connection", "QOXTestConnection", Kind::Page},
    {10, "test_unit_incentive", "QOXTestUnitIncentive", Kind::Page},
    {11, "test_unit_add_list", "QOXTestUnitAddList", Kind::Page},
    {12, "test_info_text", "QOXTestInfoText", Kind::Page},
    {13, "test_equipment_incentive", "QOXTestEquipmentIncentive", Kind::Page},
    {14, "debug_menu", "TitleDebugMenuLayer", Kind::Menu},
    {15, "test_menu", "Debug::TestMenu", Kind::Menu},
    {16, "test_battle_menu", "Debug::TestBattleMenu", Kind::Menu},
    {17, "test_battle_situations_menu", "Debug::TestBattleSituationMenu", Kind::Menu},
    {18, "test_battle_result_menu", "Debug::TestBattleResultMenu", Kind::Menu},
    {19, "test_battle_result_situations_menu", "Debug::TestBattleResultSituationMenu", Kind::Menu},
    {20, "test_tower_situations_menu", "Debug::TestTowerSituationMenu", Kind::Menu},
    {21, "test_qox_menu", "Debug::TestQOXMenu", Kind::Menu},
    {22, "test_qox_ui_menu", "Debug::TestQOXUIMenu", Kind::Menu},
    {23, "test_sub_tutorial_menu", "Debug::TestSubTutorialMenu", Kind::Menu},
    {24, "test_scenario_menu", "Debug::TestScenarioMenu", Kind::Menu},
    {25, "test_font_menu", "Debug::TestFontMenu", Kind::Menu},
    {26, "test_font_bm_check", "Debug::TestBMFontChecker", Kind::Page},
    {27, "test_speak_chara_check", "TestSpeakCharaCheckLayer", Kind::Page},
    {28, "resource_menu", "Debug::ResourceMenu", Kind::Menu},
    {29, "resource_master", "TestDataImportLayer", Kind::Page},
    {30, "resource_master_modified", "Debug::MasterModified", Kind::Page},
    {31, "resource_battle_save", "Debug::BattleSaveMaker", Kind::Page},
    {32, "resource_title_unit_viewer", "Debug::TitleUnitViewer", Kind::Page},
    {33, "data_reset_menu", "Debug::DataResetMenu", Kind::Menu},
    {34, "dangerous_menu", "Debug::DangerousMenu", Kind::Menu},
};

// The lambda takes an unsigned char because toupper is undefined for negative values other than
// EOF, which a plain char may hold.
std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Adds nothing of its own; it joins the scene fixture with a row of kPages as parameter.
class PageCreatorTableTest : public DebugSceneTestFixture, public ::testing::WithParamInterface<PageRow> {};

TEST_P(PageCreatorTableTest, TheIdMakesItsClassAndTheNameGivesTheId)
{
    const PageRow& row = GetParam();
    QOXPageLayer* page = Debug::PageCreator::createById(row.id);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDumpClassName(), row.className);
    EXPECT_EQ(page->getPageId(), row.id);
    // The cast gives null for a plain page, so both sides are truth values: id 14 has to cast and
    // id 1 must not.
    EXPECT_EQ(dynamic_cast<Debug::MenuLayer*>(page) != nullptr, row.kind == Kind::Menu);
    // Autoreleased: the one reference is the pool's.
    EXPECT_EQ(page->getReferenceCount(), 1u);

    EXPECT_EQ(Debug::PageCreator::getPageId(row.name), row.id);
    // 0 stands for an unknown name, and createById() makes no page from it.
    EXPECT_EQ(Debug::PageCreator::getPageId(upperCase(row.name)), 0);
    EXPECT_EQ(Debug::PageCreator::getPageName(row.id), row.name);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCreatorTableTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageRow>& info) {
                             // Test names must be unique within a suite, which the id ensures: the
                             // row of debug_menu runs as Page14.
                             return "Page" + std::to_string(info.param.id);
                         });

class PageCreatorTest : public DebugSceneTestFixture {};

TEST_F(PageCreatorTest, IdsOutsideTheTableMakeNoPage)
{
    // 0 and 35 are the direct neighbours of the valid range, while -1 and 1000 lie further out.
    for (int id : {0, 35, -1, 1000}) {
        EXPECT_EQ(Debug::PageCreator::createById(id), nullptr) << "id " << id;
        EXPECT_EQ(Debug::PageCreator::getPageName(id), "") << "id " << id;
    }
}

TEST_F(PageCreatorTest, OnlyTheExactNameGivesAnId)
{
    EXPECT_EQ(Debug::PageCreator::getPageId("debug_menu"), 14);
    // Near misses of the name that gives 14: other capitals, a blank after or before it, a mere
    // beginning, nothing at all, and the id written as text.
    for (const char* name : {"DEBUG_MENU", "Debug_menu", "debug_menu ", " debug_menu", "debug", "", "14"}) {
        EXPECT_EQ(Debug::PageCreator::getPageId(name), 0) << '"' << name << '"';
    }
}

// ---- the scene ----------------------------------------------------------------------------------

class DebugSceneTest : public DebugSceneTestFixture {
protected:
    // Searches the scene's direct children only. The result is null for a null scene as well as
    // for one without such a button, so callers need a single check.
    static engine::ControlButton* titleButton(Debug::Scene* scene)
    {
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == "X") {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(DebugSceneTest, FromAnotherSceneANewDebugSceneReplacesItWithoutTransitionAndShowsThePageOnce)
{
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    Debug::Scene* scene = Debug::Scene::changePageById(TitleDebugMenuLayer::kPageId);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(static_cast<engine::Scene*>(scene), before);
    EXPECT_EQ(scene->getPageId(), TitleDebugMenuLayer::kPageId);
    EXPECT_EQ(scene->getSceneId(), scene_def::SCENE_DEBUG);

    // One frame lets the director take up the new scene. With a transition, a TransitionScene
    // would be running at this point instead.
    _driver.stepFrames(1);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running), nullptr) << "no transition";
    EXPECT_EQ(running, scene);

    auto* page = dynamic_cast<TitleDebugMenuLayer*>(waitForPage(TitleDebugMenuLayer::kPageId));
    ASSERT_NE(page, nullptr);
    // These frames give a second entry time to show itself, as doubled rows or as a third layer on
    // the stack.
    _driver.stepFrames(10);
    // Entered once: the rows were listed once, and the page lies alone on the empty first layer.
    EXPECT_EQ(page->getItems().size(), 6u);
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 2u);
    EXPECT_EQ(scene->getRunningLayer(), page);

    // Black, without header and footer.
    EXPECT_FALSE(scene->getHeaderLayer()->isVisible());
    EXPECT_FALSE(scene->getFooterLayer()->isVisible());
    BackgroundLayer* background = scene->getBackgroundLayer();
    EXPECT_EQ(background->getContentSize(), engine::Size(640, 960));
    ASSERT_EQ(background->getChildrenCount(), 1u);
    auto* black = dynamic_cast<engine::LayerColor*>(background->getChildren()[0]);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(black->getOpacity(), 255);
    EXPECT_EQ(black->getContentSize(), engine::Size(640, 960));
}

TEST_F(DebugSceneTest, AskingForTheShownPageLeavesItAsItIs)
{
    QOXPageLayer* page = openDebugPage(TitleDebugMenuLayer::kPageId);
    ASSERT_NE(page, nullptr);
    Debug::Scene* scene = debugScene();
    ASSERT_NE(scene, nullptr);

    EXPECT_EQ(Debug::Scene::changePageById(TitleDebugMenuLayer::kPageId), scene);
    // Thirty frames leave room for a page change that was merely put off. The same page pointer,
    // two layers and six rows then show that nothing was built again.
    _driver.stepFrames(30);
    EXPECT_EQ(debugScene(), scene);
    EXPECT_EQ(shownPage(), page);
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 2u);
    EXPECT_EQ(static_cast<Debug::MenuLayer*>(dynamic_cast<TitleDebugMenuLayer*>(page))->getItems().size(), 6u);
}

TEST_F(DebugSceneTest, AnotherPageTakesTheShownPagesPlaceInTheSameScene)
{
    QOXPageLayer* first = openDebugPage(TitleDebugMenuLayer::kPageId);
    ASSERT_NE(first, nullptr);
    // Holds the first page alive after the scene lets go of it, so that its parent can still be
    // read at the end.
    engine::RefPtr<QOXPageLayer> kept(first);
    Debug::Scene* scene = debugScene();

    EXPECT_EQ(Debug::Scene::changePageById(1), scene);
    QOXPageLayer* second = waitForPage(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(debugScene(), scene);
    EXPECT_EQ(second->getDumpClassName(), "QOXTestHeaderFooter");
    // Still two layers, so the new page replaced the old one instead of being stacked on it.
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 2u);
    EXPECT_EQ(first->getParent(), nullptr) << "the page shown before is gone";
}

TEST_F(DebugSceneTest, AnIdOfNoPageKeepsWhatTheSceneShows)
{
    QOXPageLayer* page = openDebugPage(TitleDebugMenuLayer::kPageId);
    ASSERT_NE(page, nullptr);
    Debug::Scene* scene = debugScene();
    // The call returns a scene even for an unknown id, so a result other than null does not mean
    // that a page was found.
    ASSERT_NE(Debug::Scene::changePageById(35), nullptr);
    _driver.stepFrames(30);
    EXPECT_EQ(debugScene(), scene);
    EXPECT_EQ(shownPage(), page);

    // A new scene asked for no page shows none.
    SceneManager::sharedManager()->replace(PageScene::create());
    // The plain page scene has to be running before the next call; otherwise the debug scene would
    // still be there to be reused.
    _driver.stepFrames(2);
    Debug::Scene* fresh = Debug::Scene::changePageById(0);
    ASSERT_NE(fresh, nullptr);
    _driver.stepFrames(30);
    EXPECT_EQ(debugScene(), fresh);
    // Just the empty first layer is left, where a shown page would make it two.
    EXPECT_EQ(fresh->getContentsLayerStack()->count(), 1u);
    EXPECT_EQ(shownPage(), nullptr);
}

// The parameter is the id of the page to open, since the button belongs to the scene and must work
// over different kinds of page.
class TitleButtonTest : public DebugSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(TitleButtonTest, TheSquareXSitsInTheLowerRightCornerAboveThePageAndLeadsToTheTitle)
{
    ASSERT_NE(openDebugPage(GetParam()), nullptr);
    Debug::Scene* scene = debugScene();
    engine::ControlButton* button = titleButton(scene);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 0);
    // This anchor places the button by its lower right corner. At x = 640 - 14 = 626 and y = 14 it
    // keeps 14 from the right and bottom edges.
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(button->getPosition(), engine::Vec2(640 - 14, 14));
    const engine::Size size = button->getContentSize();
    EXPECT_GT(size.height, 0.0f);
    EXPECT_EQ(size.width, size.height) << "square";
    EXPECT_EQ(button->getPreferredSize(), size);
    EXPECT_EQ(scene->getChildren().back(), button) << "above every page";

    ASSERT_TRUE(_touches.tap(button));
    // The change of scene is not expected right after the tap, so frames are stepped until the
    // title's id is the one shown.
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_TITLE; }));
}

TEST_F(DebugSceneTest, EnteringTheSceneAgainKeepsOneXButton)
{
    ASSERT_NE(openDebugPage(TitleDebugMenuLayer::kPageId), nullptr);
    Debug::Scene* scene = debugScene();
    // As when a scene pushed over it is popped again.
    scene->onExit();
    scene->onEnter();
    int buttons = 0;
    for (engine::Node* child : scene->getChildren()) {
        // Counts control buttons whatever their title, so a second one with another text would be
        // noticed too.
        buttons += dynamic_cast<engine::ControlButton*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(buttons, 1);
}

// A menu page, an empty page and a page of its own create().
INSTANTIATE_TEST_SUITE_P(Pages, TitleButtonTest, ::testing::Values(14, 1, 30),
                         [](const ::testing::TestParamInfo<int>& info) { return "Page" + std::to_string(info.param); });

} // namespace
