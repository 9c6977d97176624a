/*
 * Opens the pause menu on a live battle with the back key and checks what its ways out do.
 * openPauseMenu leaves the battle in its pause step with a BattlePausingLayer as the modal
 * content; shownMenu looks that layer up again later, so null from it means that the menu has
 * closed. The menu keeps a stack whose first entry is the BattleMenuLayer and whose second, if
 * there is one, is the open panel. Results are read from that stack, from the bottom button's
 * title and tag, and from the battle's current or reserved step.
 */
#include "Classes/Battle/BaseLayer/BattleSceneFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Menu/BattleContinueLayer.h"
#include "Battle/Menu/BattleMenuLayer.h"
#include "Battle/Menu/BattlePausingLayer.h"
#include "Battle/Menu/Help/BattleHelpControllerLayer.h"
#include "Battle/Menu/Help/BattleHelpScrollNode.h"
#include "Battle/Menu/Help/ScrollItem.h"
#include "Battle/Menu/SettingLayer.h"
#include "Battle/Menu/SoundVolumeMeter.h"
#include "Battle/Step/BStepID.h"
#include "Core/Scene/ModalLayer.h"
#include "support/TouchInjector.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pause menu as the player opens it: the back key on a battle that may pause.
class BattlePausingLayerTest : public BattleSceneFixture {
protected:
    void SetUp() override
    {
        BattleSceneFixture::SetUp();
        _layer = enterBattleAtStart();
        // A failure here is fatal and gtest then skips the test body, so the tests can use the
        // battle without a null check.
        ASSERT_NE(_layer, nullptr);
    }

    // Null when no scene runs or when the running one is not a KWScene.
    KWScene* scene() const { return dynamic_cast<KWScene*>(director()->getRunningScene()); }

    // The back key on a running battle, then the frame in which the pause step shows the menu.
    BattlePausingLayer* openPauseMenu()
    {
        // The step set here is the one a resumed battle comes back to, and the first test compares
        // against it. One frame lets the change take effect before the key arrives.
        battle()->changeStep(BStepID::BATTLE_PROGRESS_AT);
        _driver.stepFrames(1);
        _touches.pressKey(engine::KeyCode::Back);
        _driver.stepFrames(2);
        return shownMenu();
    }
    BattlePausingLayer* shownMenu() const
    {
        // No scene, no modal layer, or content of another type under the tag: each of these ends
        // in null.
        ModalLayer* modal = scene() != nullptr ? scene()->getDisplayedModalLayer() : nullptr;
        return modal != nullptr ? dynamic_cast<BattlePausingLayer*>(modal->getContentNodeByTag(BattleLayer::kTagPause))
                                : nullptr;
    }
    // The last entry of the stack is what the player sees: the menu itself while it is alone, the
    // panel when there are two.
    static engine::Node* topPanel(BattlePausingLayer* menu)
    {
        engine::Array* stack = menu->getLayerStack();
        return stack != nullptr && stack->count() > 0 ? dynamic_cast<engine::Node*>(stack->getLastObject()) : nullptr;
    }
    // Reads entry 0, so it finds the menu also while a panel covers it.
    static BattleMenuLayer* battleMenu(BattlePausingLayer* menu)
    {
        engine::Array* stack = menu->getLayerStack();
        return stack != nullptr && stack->count() > 0 ? dynamic_cast<BattleMenuLayer*>(stack->getObjectAtIndex(0))
                                                      : nullptr;
    }
    // Sends the release event straight to the button, without a touch position. The ASSERT leaves
    // only this helper and the calling test runs on, so a caller that needs the button must check
    // it itself.
    static void press(engine::ControlButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // Title and tag in one string, so a single comparison covers both what the button says and
    // which action it stands for.
    static std::string bottomText(BattlePausingLayer* menu)
    {
        return menu->getBackButton()->getTitleForState(engine::Control::State::NORMAL) + " / tag " +
               std::to_string(menu->getBackButton()->getTag());
    }
};

TEST_F(BattlePausingLayerTest, TheBackKeyOnTheMenuResumesTheBattle)
{
    BattlePausingLayer* menu = openPauseMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(battle()->getStep(), BStepID::BATTLE_PAUSE);
    ASSERT_NE(battleMenu(menu), nullptr);
    EXPECT_EQ(menu->getLayerStack()->count(), 1u);
    EXPECT_EQ(bottomText(menu), "Back to Battle / tag 1");
    _touches.pressKey(engine::KeyCode::Back);
    // The menu is gone once the key is handled, but the battle needs one more frame to run its
    // pause-cancel step and return to where it was.
    EXPECT_EQ(shownMenu(), nullptr);
    _driver.stepFrames(1);
    EXPECT_FALSE(battle()->isPause()) << "the pause cancel has handed back to the battle";
    EXPECT_EQ(battle()->getStep(), BStepID::BATTLE_PROGRESS_AT);
}

// One way into a panel and one way back. The name becomes part of the test name, so it must be
// unique in the table and free of spaces and punctuation.
struct PanelCase {
    const char* name;
    // Chooses which menu button is pressed, and must also equal that button's own tag.
    int menuTag;
    // The panel's class as the tree dump names it.
    const char* panelClass;
    // Back by the back key, else by the bottom button.
    bool byKey;
};

const PanelCase kPanelCases[] = {
    {"HelpByTheBackKey", BattleMenuLayer::TAG_HELP, "BattleHelpControllerLayer", true},
    {"HelpByTheButton", BattleMenuLayer::TAG_HELP, "BattleHelpControllerLayer", false},
    {"SettingsByTheBackKey", BattleMenuLayer::TAG_SETTING, "Battle::SettingLayer", true},
    {"GiveUpByTheButton", BattleMenuLayer::TAG_GIVE_UP, "BattleContinueLayer", false},
    {"GiveUpByTheBackKey", BattleMenuLayer::TAG_GIVE_UP, "BattleContinueLayer", true},
};

class BattlePausingPanelTest : public BattlePausingLayerTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(BattlePausingPanelTest, APanelReplacesTheHiddenMenuUntilTheWayBack)
{
    const PanelCase& c = GetParam();
    BattlePausingLayer* menu = openPauseMenu();
    ASSERT_NE(menu, nullptr);
    BattleMenuLayer* first = battleMenu(menu);
    ASSERT_NE(first, nullptr);
    // A tag other than help or setting falls through to the give-up button, so a row for a new
    // kind of panel needs its own branch here.
    engine::ControlButton* button = c.menuTag == BattleMenuLayer::TAG_HELP      ? first->getHelpButton()
                                    : c.menuTag == BattleMenuLayer::TAG_SETTING ? first->getSettingButton()
                                                                                : first->getGiveupButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), c.menuTag);
    press(button);
    _driver.stepFrames(1);
    ASSERT_EQ(menu->getLayerStack()->count(), 2u);
    ASSERT_NE(topPanel(menu), nullptr);
    EXPECT_EQ(topPanel(menu)->getDumpClassName(), c.panelClass);
    EXPECT_EQ(topPanel(menu)->getParent(), menu);
    EXPECT_FALSE(first->isVisible()) << "one panel shows at a time";
    // The same bottom button serves both levels: tag 1 leaves the menu, tag 3 goes back one panel.
    EXPECT_EQ(bottomText(menu), "Back / tag 3");

    if (c.byKey) {
        _touches.pressKey(engine::KeyCode::Back);
    } else {
        press(menu->getBackButton());
    }
    // The same menu object must still be up; a way back that closed the whole menu would give null
    // here.
    ASSERT_EQ(shownMenu(), menu) << "back one panel, not out of the menu";
    EXPECT_EQ(menu->getLayerStack()->count(), 1u);
    EXPECT_EQ(topPanel(menu), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(bottomText(menu), "Back to Battle / tag 1");
    EXPECT_EQ(battle()->getStep(), BStepID::BATTLE_PAUSE);
}

INSTANTIATE_TEST_SUITE_P(Panels, BattlePausingPanelTest, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePausingLayerTest, TheStackKeepsTheMenuAtTheBottomAndOnePanelAboveIt)
{
    BattlePausingLayer* menu = openPauseMenu();
    ASSERT_NE(menu, nullptr);
    BattleMenuLayer* first = battleMenu(menu);
    // With one entry left a pop does nothing, and neither does a change to null: the count is 1
    // after both calls.
    menu->popLayer();
    EXPECT_EQ(menu->getLayerStack()->count(), 1u) << "the menu is never popped";
    menu->changeLayer(nullptr);
    EXPECT_EQ(menu->getLayerStack()->count(), 1u);
    EXPECT_TRUE(first->isVisible());
    // Bare nodes serve as panels. The first makes two entries; the second takes its place, so the
    // count stays at 2 and the first loses its parent.
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    menu->changeLayer(a);
    menu->changeLayer(b);
    ASSERT_EQ(menu->getLayerStack()->count(), 2u) << "the second panel replaced the first";
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(topPanel(menu), b);
    EXPECT_FALSE(first->isVisible());
    menu->back();
    EXPECT_EQ(topPanel(menu), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(BattlePausingLayerTest, TheMenuShowsTheRunningWaveOfTheStage)
{
    // The stage index counts from 0 and the label from 1, so index 1 of 3 waves reads "2/3 STAGE".
    // The stage is set before the menu opens, since the test does not refresh the label
    // afterwards.
    setStage({{"battle_count", text("3")}, {"battle_stage_index", text("1")}});
    BattlePausingLayer* menu = openPauseMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(battleMenu(menu), nullptr);
    ASSERT_NE(battleMenu(menu)->getStageLabel(), nullptr);
    EXPECT_EQ(battleMenu(menu)->getStageLabel()->getString(), "2/3 STAGE");
    EXPECT_EQ(battleMenu(menu)->getChildByTag(BattleMenuLayer::TAG_DEBUG_BACK_TO_TOP), nullptr) << "not debug mode";
}

struct ActionCase {
    const char* name;
    // What the player does on the open menu.
    void (*act)(BattlePausingLayer* menu);
    // Whether the menu is gone after the action; only the unknown sender leaves it open.
    bool closes;
    // The step the battle layer holds reserved after the action, not yet carried out.
    BStepID reserved;
};

const ActionCase kActionCases[] = {
    {"ResumeSendsOne", [](BattlePausingLayer* menu) { menu->actionOfButton(menu->getBackButton(), {}); }, true,
     BStepID::BATTLE_PAUSE_CANCEL},
    {"GiveUpSendsFour", [](BattlePausingLayer* menu) { menu->giveup(); }, true, BStepID::GAME_OVER},
    {"ABottomButtonOfTagTwoSendsBackToTop",
     [](BattlePausingLayer* menu) {
         // The action follows from the sender's tag, so retagging the bottom button is enough to
         // send a different id.
         menu->getBackButton()->setTag(BattlePausingLayer::PAUSING_ACTION_BACK_TO_TOP);
         menu->actionOfButton(menu->getBackButton(), {});
     },
     true, BStepID::BACK_TO_TOP},
    {"AnUnknownSenderSendsNothing", [](BattlePausingLayer* menu) { menu->actionOfButton(menu, {}); }, false,
     BStepID::INVALID},
};

class BattlePausingActionTest : public BattlePausingLayerTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(BattlePausingActionTest, TheBattleLayerHearsTheActionId)
{
    const ActionCase& c = GetParam();
    BattlePausingLayer* menu = openPauseMenu();
    ASSERT_NE(menu, nullptr);
    // Clears what opening the menu may have left reserved, so that the row which sends nothing can
    // expect INVALID.
    battle()->changeStep(0);
    c.act(menu);
    // Both results are read without stepping a frame, because a frame could already use up the
    // reserved step.
    EXPECT_EQ(shownMenu() == nullptr, c.closes);
    EXPECT_EQ(battle()->getReservedStep(), static_cast<int>(c.reserved));
}

INSTANTIATE_TEST_SUITE_P(Actions, BattlePausingActionTest, ::testing::ValuesIn(kActionCases),
                         [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

} // namespace
