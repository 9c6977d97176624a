/*
 * Checks the debug root menu: its title, its six rows in order, what each row opens, and the ways
 * out. A table pairs each row's tag with its target, and one parameterised test taps the row
 * twice, then expects either another page within the same debug scene or a new scene in its place.
 * The other tests use the Back key, which ends the application only while this page is on stage,
 * and the title bar's button, which goes to the title scene.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/TitleDebugMenuLayer.h"
#include "Debug/Scene.h"

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/EventKeyboard.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class TitleDebugMenuLayerTest : public DebugSceneTestFixture {
protected:
    TitleDebugMenuLayer* openRootMenu() { return openDebugPageAs<TitleDebugMenuLayer>(TitleDebugMenuLayer::kPageId); }

    // The row of the tag, by position; -1 when no row has it.
    static int rowOf(const Debug::MenuLayer* menu, unsigned int tag)
    {
        const auto& items = menu->getItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].tag == tag) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(TitleDebugMenuLayerTest, ItListsItsSixRowsInOrderUnderItsTitle)
{
    TitleDebugMenuLayer* menu = openRootMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPageTitle(), "デバッグ メニュー");
    ASSERT_NE(menu->getHeader()->getTitleLabel(), nullptr);
    EXPECT_EQ(menu->getHeader()->getTitleLabel()->getString(), "デバッグ メニュー");

    const std::vector<std::pair<unsigned int, std::string>> expected = {
        {4, "テスト"},         {5, "デバッグ用の設定"},  {6, "リソース"},
        {7, "Local IPの変更"}, {8, "<!>データリセット"}, {9, "<!>危険<!>"},
    };
    // A wrong count has to stop the test here, since the loop indexes the menu's items by the
    // length of the expected list.
    ASSERT_EQ(menu->getItems().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(menu->getItems()[i].tag, expected[i].first);
        EXPECT_EQ(menu->getItems()[i].title, expected[i].second);
        Debug::MenuCell* cell = rowCell(menu, static_cast<int>(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTitleLabel()->getString(), expected[i].second);
    }
}

// ---- each row against what it does ----------------------------------------------------------------

struct RowCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    unsigned int tag;
    // A debug page of the same scene, or a scene that replaces the debug scene.
    int page;
    // Read only for rows without a page; for the others the test compares the debug scene itself.
    scene_def::SceneId scene;
    // Null where the row leads to a scene, as the class name is compared only for pages.
    const char* pageClass;
};

// A page of 0 marks a row that leads to another scene. Tag 5 has page 0 and must end in
// SCENE_DEBUG_CONFIG, while tag 4 has page 15 and must show Debug::TestMenu in the scene already
// running.
const RowCase kRows[] = {
    {"Test", 4, 15, scene_def::SCENE_DEBUG, "Debug::TestMenu"},
    {"DebugConfig", 5, 0, scene_def::SCENE_DEBUG_CONFIG, nullptr},
    {"Resource", 6, 28, scene_def::SCENE_DEBUG, "Debug::ResourceMenu"},
    {"LocalIp", 7, 0, scene_def::SCENE_LOCAL_IP, nullptr},
    {"DataReset", 8, 33, scene_def::SCENE_DEBUG, "Debug::DataResetMenu"},
    {"Dangerous", 9, 34, scene_def::SCENE_DEBUG, "Debug::DangerousMenu"},
};

class TitleDebugMenuRowTest : public TitleDebugMenuLayerTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(TitleDebugMenuRowTest, TheSecondTapRunsTheRow)
{
    const RowCase& c = GetParam();
    TitleDebugMenuLayer* menu = openRootMenu();
    ASSERT_NE(menu, nullptr);
    // Kept only to compare addresses and never followed, because a row that replaces the scene may
    // free it.
    Debug::Scene* scene = debugScene();
    const int row = rowOf(menu, c.tag);
    ASSERT_GE(row, 0);

    // One tap only asks.
    ASSERT_TRUE(tapRow(menu, row));
    // The mark has to finish growing first, as a second tap during the growth would withdraw it
    // and run nothing.
    _driver.stepSeconds(kMarkSettled);
    EXPECT_EQ(debugScene(), scene);
    EXPECT_EQ(shownPage(), menu);

    ASSERT_TRUE(tapRow(menu, row));
    if (c.page != 0) {
        QOXPageLayer* page = waitForPage(c.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getDumpClassName(), c.pageClass);
        EXPECT_EQ(debugScene(), scene) << "the page changes within the debug scene";
        return;
    }
    // One frame is enough because the scene is swapped directly; a transition would still be the
    // running scene at this point.
    _driver.stepFrames(1);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running), nullptr) << "no transition";
    EXPECT_EQ(shownSceneId(), c.scene);
    EXPECT_EQ(debugScene(), nullptr) << "the whole debug scene is replaced";
}

// Names each case after its row, as in TheSecondTapRunsTheRow/LocalIp, where the default would be
// a bare index.
INSTANTIATE_TEST_SUITE_P(Rows, TitleDebugMenuRowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// ---- the ways out ---------------------------------------------------------------------------------

TEST_F(TitleDebugMenuLayerTest, TheBackKeyEndsTheApplication)
{
    ASSERT_NE(openRootMenu(), nullptr);
    engine::Director* director = engine::Director::getInstance();
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(1);
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(TitleDebugMenuLayerTest, BackInTheTitleBarGoesToTheTitleScene)
{
    TitleDebugMenuLayer* menu = openRootMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_touches.tap(backButton(menu)));
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_TITLE; }));
    // Both ways out are called back, but only the key may end the application.
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
}

TEST_F(TitleDebugMenuLayerTest, APageLeftBehindNoLongerHearsTheBackKey)
{
    TitleDebugMenuLayer* menu = openRootMenu();
    ASSERT_NE(menu, nullptr);
    // Keeps the menu alive after it has left the stage, so that its parent can still be read and
    // the key is pressed while the page object exists.
    engine::RefPtr<TitleDebugMenuLayer> kept(menu);
    // Row 0 carries tag 4, which leads to page 15.
    ASSERT_TRUE(runRow(menu, 0));
    ASSERT_NE(waitForPage(15), nullptr);
    EXPECT_EQ(menu->getParent(), nullptr);

    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(1);
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
}

} // namespace
