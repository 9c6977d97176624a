/*
 * Drives the debug settings scene with injected touches and direct calls, and checks its layout,
 * what it stores in UserDefault, its scrolling and the two ways back to the debug menu. kRows is
 * the expected content, and an index into it is also the argument of getSwitch and the tag of that
 * row's switch. The tests call open() before they look at nodes or tap, as it builds the scene
 * through SceneManager and runs its first frame. Where a toggle must have reached the file,
 * UserDefault::destroyInstance() comes before the read, so the value cannot come from memory.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/DebugConfigScene.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Scene.h"

#include "engine/base/Color.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSwitch.h"
#include "engine/ui/ScrollView.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row's key and caption as the screen must show them, top first.
const std::vector<std::string> kRows = {
    "def_battle_unit_dead_fast 最初から味方が瀕死",
    "def_battle_enemy_kill_fast 最初から敵が瀕死",
    "def_battle_last_stage Waveの最後から開始",
    "def_battle_mp_max バトル開始時にMP最大",
    "def_tutorial_skip チュートリアルスキップ",
    "def_display_fps FPSの表示",
    "def_high_speed バトル速度x3",
    "def_battle_always_critical 必ずクリティカル",
    "def_battle_always_buff_effect 必ずバフ発動",
    "def_battle_always_abnormal_effect 必ず状態異常発生",
    "def_battle_character_touch_rect キャラのタッチ判定領域を表示",
    "def_battle_character_wait キャラのwait値を表示",
    "def_battle_character_elapsed_turn キャラの経過ターン数を表示する",
    "def_battle_character_buff_and_st キャラのBuffと状態異常の数値を表示",
    "def_battle_end_parameters バトル終了条件のパラメータを表示",
    "def_battle_system_parameters バトル全体でのシステム系パラメータを表示",
    "def_battle_enemy_parameters 敵の隠しパラメータを表示",
    "def_battle_unit_non_damage 味方のダメージを1にする",
    "def_battle_enemy_non_damage 敵のダメージを1にする",
    "def_battle_loop_quest クエストの自動周回",
};

// Takes what stands before the first space, so no key may hold one: row 6 gives "def_high_speed".
// The row must be 0 to 19, as operator[] does not check the range.
std::string keyOf(int row)
{
    const std::string& line = kRows[static_cast<std::size_t>(row)];
    return line.substr(0, line.find(' '));
}

// Starts one past the first space and runs to the end of the line, so a caption may hold spaces of
// its own. Row 5 gives "FPSの表示".
std::string captionOf(int row)
{
    const std::string& line = kRows[static_cast<std::size_t>(row)];
    return line.substr(line.find(' ') + 1);
}

// The settings scene on a 640 x 960 screen with the downloaded pictures, at the game's 1/60 s.
class DebugConfigSceneTest : public SceneTestFixture {
protected:
    DebugConfigSceneTest() : SceneTestFixture(testsupport::FrameDriver::kDefaultStep) {}

    // Frame and design size are equal, so one design unit is one pixel and the tests can state
    // positions as plain numbers. The search path has to be set before a scene is built, because
    // the switches are made from the pictures found there.
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        director()->setFrameSize(engine::Size(640.0f, 960.0f));
        director()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
    }

    // A new settings scene running, after its first frame.
    DebugConfigScene* open()
    {
        // The cast gives null for a scene of another type as well as for none, so callers assert
        // on the result before using it.
        auto* scene =
            dynamic_cast<DebugConfigScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_DEBUG_CONFIG));
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        _driver.stepFrames(1);
        return scene;
    }

    // A missing switch counts as off, so the result has 20 entries in any case and can be compared
    // with one expected vector.
    static std::vector<bool> shownStates(DebugConfigScene* scene)
    {
        std::vector<bool> states;
        for (int row = 0; row < 20; ++row) {
            engine::ControlSwitch* control = scene->getSwitch(row);
            states.push_back(control != nullptr && control->isOn());
        }
        return states;
    }

    // The debug scene's page once the scene change has run; -1 while another scene shows.
    int debugPageShown()
    {
        auto shown = [] {
            auto* debug = dynamic_cast<Debug::Scene*>(director()->getRunningScene());
            return debug != nullptr ? debug->getPageId() : -1;
        };
        // The page may follow the scene change by a frame or two; a wrong page shows as it is.
        _driver.stepUntil([&] { return shown() == DebugConfigScene::DEBUG_MENU_PAGE; }, 120);
        // The page is read again and not derived from the result of stepUntil, so after the 120
        // frames (2 s) a failing test reports the page it found, or -1, and not just a timeout.
        return shown();
    }

    // The base class is constructed first, so _driver already exists when the injector receives
    // it.
    testsupport::TouchInjector _touches{_driver};
};

TEST_F(DebugConfigSceneTest, EachRowShowsItsCaptionAndSwitchInPlace)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> table;
    for (const DebugConfigScene::Setting& setting : scene->getSettings()) {
        table.push_back(setting.first + " " + setting.second);
    }
    // One comparison of the whole vectors covers the count and the order of the rows as well as
    // their text.
    EXPECT_EQ(table, kRows);
    engine::Layer* content = scene->getContentLayer();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getContentSize(), engine::Size(640.0f, 1500.0f));

    for (int row = 0; row < 20; ++row) {
        // Row centres go down from 1465 in steps of 70: row 1 is at 1395 and row 19 at 1465 - 1330
        // = 135. In the list y grows upwards, so row 0 is at the top, and its strip ends at 1498,
        // just inside the height of 1500.
        const float y = 1465.0f - 70.0f * static_cast<float>(row);
        engine::ControlSwitch* control = scene->getSwitch(row);
        ASSERT_NE(control, nullptr) << row;
        EXPECT_EQ(control->getTag(), row);
        EXPECT_FALSE(control->isOn()) << "a fresh install has every setting off: " << row;
        // The right edge is compared, not the position, so the check does not depend on the
        // switch's anchor or width.
        EXPECT_EQ(control->getBoundingBox().getMaxX(), 620.0f) << row;
        EXPECT_EQ(control->getPositionY(), y) << row;
        ASSERT_NE(control->getOnLabel(), nullptr);
        EXPECT_EQ(control->getOnLabel()->getString(), "On");
        EXPECT_EQ(control->getOffLabel()->getString(), "Off");

        // The search goes by text. The captions in kRows all differ, so a match belongs to this
        // row and its position can be checked against y.
        auto* caption = dynamic_cast<engine::Label*>(testsupport::findNode(content, [&](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label != nullptr && label->getString() == captionOf(row);
        }));
        ASSERT_NE(caption, nullptr) << row;
        EXPECT_EQ(caption->getBoundingBox().getMinX(), 10.0f);
        EXPECT_EQ(caption->getPositionY(), y);
        EXPECT_EQ(caption->getSystemFontSize(), 26.0f);

        // The strip is recognised by its type and its y alone. Comparing floats with == works here
        // because the row positions are whole numbers, which a float holds exactly.
        auto* strip = dynamic_cast<engine::LayerColor*>(testsupport::findNode(content, [&](engine::Node* node) {
            return dynamic_cast<engine::LayerColor*>(node) != nullptr && node->getPositionY() == y;
        }));
        ASSERT_NE(strip, nullptr) << row;
        // The strip reaches 33 to either side of the row's centre, so row 0 covers 1432 to 1498.
        // With rows 70 apart and strips 66 high, 4 units stay free between neighbours.
        EXPECT_EQ(strip->getBoundingBox(), engine::Rect(5.0f, y - 33.0f, 630.0f, 66.0f)) << row;
        EXPECT_EQ(strip->getColor(), row % 2 == 0 ? engine::Color3B(28, 144, 255) : engine::Color3B(0, 123, 255));
    }
}

TEST_F(DebugConfigSceneTest, ATapOnASwitchStoresItAtOnceAndTheNextSceneShowsIt)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(_touches.tap(scene->getSwitch(6)));
    _driver.stepFrames(20);
    EXPECT_TRUE(scene->getSwitch(6)->isOn());

    // Dropping the store unflushed reads the file again: the toggle was flushed.
    engine::UserDefault::destroyInstance();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("def_high_speed", false));
    // Row 5 lies directly above the tapped row, and its key must stay unset: one tap changes one
    // setting.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("def_display_fps", false));

    scene = open();
    ASSERT_NE(scene, nullptr);
    std::vector<bool> expected(20, false);
    expected[6] = true;
    EXPECT_EQ(shownStates(scene), expected);

    // No further frames are run before the store is dropped, so the tap itself must have stored
    // the value. The fallback below is true, so a missing key could not pass for a stored false.
    EXPECT_TRUE(_touches.tap(scene->getSwitch(6)));
    engine::UserDefault::destroyInstance();
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("def_high_speed", true));
}

TEST_F(DebugConfigSceneTest, SwitchesWithoutReadersAreStoredToo)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    // The switches are set from code, without a touch or a frame, so setOn alone has to lead to
    // the store. The chosen rows include both ends of the table.
    for (int row : {0, 4, 19}) {
        scene->getSwitch(row)->setOn(true);
    }
    engine::UserDefault::destroyInstance();
    // Reads all 20 keys from the file, so a value stored under a neighbour's key shows up as well
    // as one that was not stored.
    for (int row = 0; row < 20; ++row) {
        const bool stored = engine::UserDefault::getInstance()->getBoolForKey(keyOf(row), false);
        EXPECT_EQ(stored, row == 0 || row == 4 || row == 19) << row;
    }
}

TEST_F(DebugConfigSceneTest, TheListOpensOnTheTopRowWithBackBelowTheLast)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    engine::ScrollView* view = scene->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), engine::Size(640.0f, 860.0f));
    // The list is 1500 high and the view 860, so its top is in view at 860 - 1500 = -640. At
    // offset 0 the bottom of the list shows instead.
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0.0f, -640.0f));

    const engine::Rect shown = view->getViewRect();
    // Gives the world position of the middle of a node's left edge. Going through world space
    // takes in the scroll offset: row 0 comes to 1465 - 640 = 825, inside the view, and Back to 40
    // - 640 = -600, below it.
    auto onScreen = [](engine::Node* node) {
        return node->convertToWorldSpace(engine::Vec2(0.0f, node->getContentSize().height / 2.0f));
    };
    EXPECT_TRUE(shown.containsPoint(onScreen(scene->getSwitch(0)))) << "row 0 shows first";
    EXPECT_GT(onScreen(scene->getSwitch(0)).y, onScreen(scene->getSwitch(1)).y) << "row 0 is the top row";

    engine::ControlButton* back = scene->getBackButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), engine::Vec2(620.0f, 40.0f));
    EXPECT_EQ(back->getCurrentTitle(), "Back");
    EXPECT_FALSE(back->getZoomOnTouchDown());
    EXPECT_EQ(back->getTitleColorForState(engine::Control::State::HIGH_LIGHTED), engine::Color3B::BLACK);
    EXPECT_LT(back->getPositionY(), scene->getSwitch(19)->getBoundingBox().getMinY()) << "below row 19";
    EXPECT_FALSE(shown.containsPoint(onScreen(back))) << "out of sight until the list is scrolled down";

    Debug::MenuHeader* header = scene->getHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getListener(), scene);
    // The bar starts at 860, where the view ends, and fills the screen up to 960, so a row
    // scrolled higher than 860 lies under it.
    EXPECT_EQ(header->getBoundingBox(), engine::Rect(0.0f, 860.0f, 640.0f, 100.0f));
}

TEST_F(DebugConfigSceneTest, ARowScrolledUnderTheTitleBarIsNotToggledThroughIt)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    // Row 0 (1465 in the list) at 910 on screen, in the bar (860 to 960).
    scene->getScrollView()->setContentOffset(engine::Vec2(0.0f, -555.0f));
    // The result of the tap is left unchecked, since only the state of row 0 matters here. The
    // frames that follow give a late toggle time to appear before the checks.
    _touches.tap(engine::Vec2(572.0f, 910.0f));
    _driver.stepFrames(20);
    EXPECT_FALSE(scene->getSwitch(0)->isOn());
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(keyOf(0), false));
}

TEST_F(DebugConfigSceneTest, TheBackButtonReturnsToTheDebugMenu)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    // Back sits at y 40 in the list, so it has to be scrolled into view before it can be tapped;
    // offset 0 puts it at 40 on screen.
    scene->getScrollView()->setContentOffset(engine::Vec2::ZERO);
    EXPECT_TRUE(_touches.tap(scene->getBackButton()));
    EXPECT_EQ(debugPageShown(), DebugConfigScene::DEBUG_MENU_PAGE);
}

TEST_F(DebugConfigSceneTest, TheTitleBarsBackReturnsToTheDebugMenu)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    // The handler is called directly with a null sender, so the way back must work without knowing
    // which control asked for it.
    scene->getHeader()->actionOfButton(nullptr);
    EXPECT_EQ(debugPageShown(), DebugConfigScene::DEBUG_MENU_PAGE);
}

TEST_F(DebugConfigSceneTest, AValueChangeFromAnotherControlStoresNothing)
{
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    testsupport::LogCapture log;
    engine::ControlSwitch* stranger = engine::ControlSwitch::create(
        engine::Sprite::create("images/common/switch-mask.png"), engine::Sprite::create("images/common/switch-on.png"),
        engine::Sprite::create("images/common/switch-off.png"),
        engine::Sprite::create("images/common/switch-thumb.png"));
    ASSERT_NE(stranger, nullptr);
    // Tag 6 is that of the "def_high_speed" row and the switch is on, so a scene that went by the
    // tag alone would store true. The sender has to be compared with the scene's own switch. The
    // second call, with null, must be turned away as well.
    stranger->setTag(6);
    stranger->setOn(true);
    scene->valueChanged(stranger, engine::Control::EventType::VALUE_CHANGED);
    scene->valueChanged(nullptr, engine::Control::EventType::VALUE_CHANGED);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("def_high_speed", false));
    EXPECT_TRUE(log.contains("no switch of the table"));
}

TEST_F(DebugConfigSceneTest, WithoutThePicturesTheCaptionsStillShow)
{
    // Undoes the search path from SetUp before the scene is built. The pictures are then not
    // found, and getSwitch has to return null for the row while the scene itself is still created.
    engine::FileUtils::getInstance()->setSearchPaths({});
    // The capture starts before open(), because the missing switches are logged while the scene is
    // being built.
    testsupport::LogCapture log;
    DebugConfigScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSwitch(0), nullptr);
    EXPECT_TRUE(log.contains("no switch for \"def_battle_unit_dead_fast\""));
    // This is the caption of row 19, the last one, so it also shows that building went on past the
    // rows that got no switch.
    EXPECT_NE(testsupport::findNode(scene->getContentLayer(),
                                    [](engine::Node* node) {
                                        auto* label = dynamic_cast<engine::Label*>(node);
                                        return label != nullptr && label->getString() == "クエストの自動周回";
                                    }),
              nullptr);
}

} // namespace
