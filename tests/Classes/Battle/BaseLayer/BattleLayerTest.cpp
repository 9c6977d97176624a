/*
 * Checks the battle screen's main layer from its set-up to its dialogs: the containers it fills,
 * the pause menu, the back key, the win, clear and game over directions, the loading screen and
 * the talks. Most tests enter a battle through the fixture and then call setupForBattleStart,
 * which builds the parts the others rely on. Menus and dialogs do not switch steps at once but
 * reserve one in the battle system, and a running frame takes it over. Several tests therefore
 * clear the reserved step first and read it right after the action.
 */
#include "BattleSceneFixture.h"

#include "Battle/BaseLayer/BattleDialogs.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Menu/BattlePausingLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "Battle/Stage/BattleHideCommandLayer.h"
#include "Battle/Stage/BattleTalkLayer.h"
#include "Battle/Stage/DragControllerLayer.h"
#include "Core/Scene/ModalLayer.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "support/TouchInjector.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Adds the helpers shared by the plain tests and the two parameterised suites derived from it.
class BattleLayerTest : public BattleSceneFixture {
protected:
    static std::string battleStartText()
    {
        // Opened as binary so the document reaches the battle byte for byte on each platform.
        std::ifstream in(std::string(DH_TEST_DATA_DIR) + "/Battle/battle_start.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A battle whose screen has been built, as the start-up step builds it.
    BattleLayer* enterBuiltBattle()
    {
        BattleLayer* layer = enterBattle();
        // A battle that could not be entered is handed back as null, so the calling test's ASSERT
        // reports it instead of a crash here.
        if (layer != nullptr) {
            layer->setupForBattleStart();
        }
        return layer;
    }
    // Null when the running scene is not a KWScene, so it is meant for use after the battle has
    // been entered.
    KWScene* scene() const { return dynamic_cast<KWScene*>(director()->getRunningScene()); }
    // The main progressor standing on a step the battle may pause in.
    void standOnAPausableStep()
    {
        // changeStep just reserves the step; the frame after it makes it the current one.
        battle()->changeStep(BStepID::BATTLE_PROGRESS_AT);
        _driver.stepFrames(1);
    }
    // Sets the stage data up from a dictionary with this one key. Call it before
    // setupForBattleStart when the key decides what the screen builds, as is_auto_battle does.
    static void setStageValue(const char* key, const char* value)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(value), key);
        battle()->getDataManager()->getStageData()->setupWithData(data);
    }
};

TEST_F(BattleLayerTest, TheLayerDrivesTheBattleOnlyWhileItRuns)
{
    engine::RefPtr<BattleLayer> layer = BattleLayer::create();
    layer->setupForInit();
    battle()->changeStep(BStepID::BATTLE_PROGRESS_AT);
    // The layer is in no scene, so update is called by hand and the running flag alone decides
    // whether the battle moves.
    layer->update(1.0f / 60.0f);
    EXPECT_EQ(battle()->getReservedStep(), 10) << "not running: the battle system's frame is not run";
    layer->setRunning(true);
    layer->update(1.0f / 60.0f);
    // One update while running takes the reserved step over: the reservation goes back to 0 and
    // the step becomes current.
    EXPECT_EQ(battle()->getReservedStep(), 0);
    EXPECT_EQ(battle()->getStep(), BStepID::BATTLE_PROGRESS_AT);
    EXPECT_TRUE(layer->isFinishedAllActionOperation());
    // The layer goes away with this test body, so the manager must not keep pointing to it.
    battle()->getLayerManager()->setBattleLayer(nullptr);
}

TEST_F(BattleLayerTest, BuildingTheScreenFillsTheContainersAndRegistersEveryCommandButton)
{
    BattleLayer* layer = enterBuiltBattle();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getStageLayer(), nullptr);
    // Each part is put into its own container from the layout, and the battle info container stays
    // empty at this point.
    EXPECT_EQ(layer->getStageLayer()->getParent(), layer->getCcbStageLayer());
    EXPECT_EQ(layer->getATLayer()->getParent(), layer->getCcbATLayer());
    EXPECT_EQ(layer->getPartyStatusLayer()->getParent(), layer->getCcbPartyStatusLayer());
    EXPECT_EQ(layer->getStageInfoLayer()->getParent(), layer->getCcbStageInfoLayer());
    EXPECT_TRUE(layer->getCcbBattleInfoLayer()->getChildren().empty());
    EXPECT_EQ(layer->getStageLayer()->getContentSize(), layer->getCcbStageLayer()->getContentSize());
    EXPECT_EQ(layer->getStageLayer()->getPosition(), engine::Vec2::ZERO);

    DragControllerLayer* drag = layer->getDragControllerLayer();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->getParent(), layer);
    const engine::Size party = layer->getPartyStatusLayer()->getContentSize();
    // The drag area leaves out the leftmost 104 points of the party panel. It is moved right and
    // narrowed by the same amount, so its right edge still meets the panel's.
    EXPECT_EQ(drag->getContentSize(), engine::Size(party.width - 104.0f, party.height));
    EXPECT_EQ(drag->getPosition(), engine::Vec2(104.0f, 0.0f));
    // Collected by walking the panels in order. The comparison below is by pointer and position,
    // so a button missing, doubled or out of order fails.
    std::vector<DragItem*> expected;
    for (BattleUnitStatusLayer* panel : layer->getPartyStatusLayer()->getUnitStatusLayers()) {
        for (CommandButton* button : panel->getCommandsLayer()->getCommandButtons()) {
            expected.push_back(button);
        }
    }
    // Guards the comparison after it, which would also pass for two empty lists.
    EXPECT_EQ(expected.size(), 40u);
    EXPECT_EQ(drag->getDragItemList(), expected) << "panel by panel, button by button";
    EXPECT_EQ(layer->getHideCommandLayer(), nullptr) << "not an auto-battle stage";

    // Clears the parts and the containers they were in, so neither getter may hand out an old
    // pointer afterwards.
    layer->removeLayers();
    EXPECT_EQ(layer->getStageLayer(), nullptr);
    EXPECT_EQ(layer->getCcbStageLayer(), nullptr);
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(BattleLayerTest, TheHideCommandLayerShowsExactlyInAutoMode)
{
    BattleLayer* layer = enterBattle();
    ASSERT_NE(layer, nullptr);
    // Has to be set before the screen is built, because the cover is made then and just for an
    // auto-battle stage.
    setStageValue("is_auto_battle", "1");
    layer->setupForBattleStart();
    BattleHideCommandLayer* cover = layer->getHideCommandLayer();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), layer);
    battle()->enableAutoBattle(false);
    // The cover follows the battle's mode from frame to frame, so a change shows after the next
    // one.
    _driver.stepFrames(1);
    EXPECT_TRUE(cover->isVisible());
    battle()->disableAutoBattle();
    _driver.stepFrames(1);
    EXPECT_FALSE(cover->isVisible());
}

TEST_F(BattleLayerTest, AWaveWithoutMusicPlaysNumberThirtyOne)
{
    // A mapping of its own, so the fallback's music can be told apart.
    const std::string root = _dir.path() + "/pack/";
    // An ofstream does not create directories, and opening a file in a missing one would fail
    // without a word.
    std::filesystem::create_directories(root + "sounds/bgm");
    // The unnamed stream closes at the end of the statement, so the mapping is complete on disk
    // before anything reads it.
    std::ofstream(root + "sounds/mapping.plist")
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
        << R"(<key>31</key><string>sounds/bgm/b31.mp3</string></dict></plist>)";
    std::ofstream(root + "sounds/bgm/b31.mp3") << "mp3";
    engine::FileUtils::getInstance()->addSearchPath(root, true);
    // Reset once the search path is in place, so that the manager made next can find this mapping.
    AudioManager::resetForTests();

    BattleLayer* layer = enterBattle();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(battle()->getDataManager()->getRunningBattleData(), nullptr) << "no wave: music id 0";
    // With no wave the music id is 0, and the layer falls back to number 31 instead of staying
    // silent.
    layer->setupForBattleStart();
    // One update by hand lets the requested music reach the recording audio.
    AudioManager::sharedManager()->update(0.0f);
    EXPECT_EQ(_audio->musicPath(), "sounds/bgm/b31.mp3");
}

// One choice of the pause menu. closes stands for three results that must agree: the modal is
// gone, the command buttons are back and the screen is kept on again. A reservedStep of 0 means
// that no step is asked for.
struct PausingCase {
    const char* name;
    int actionId;
    bool closes;
    int reservedStep;
};

// Back and an unknown id leave the menu open and reserve nothing. The other three close it and
// each reserve a step of their own.
const PausingCase kPausingCases[] = {
    {"Resume", 1, true, 16}, {"BackToTop", 2, true, 38}, {"Back", 3, false, 0},
    {"GiveUp", 4, true, 33}, {"Unknown", 9, false, 0},
};

class BattleLayerPausingTest : public BattleLayerTest, public ::testing::WithParamInterface<PausingCase> {};

TEST_P(BattleLayerPausingTest, ThePauseMenusChoices)
{
    const PausingCase& c = GetParam();
    BattleLayer* layer = enterBuiltBattle();
    ASSERT_NE(layer, nullptr);
    layer->displayPauseLayer();
    ModalLayer* modal = scene()->getDisplayedModalLayer();
    ASSERT_NE(modal, nullptr);
    auto* menu = dynamic_cast<BattlePausingLayer*>(modal->getContentNodeByTag(BattleLayer::kTagPause));
    ASSERT_NE(menu, nullptr);
    // While the menu is open the command buttons are hidden, so none can be dragged behind it, and
    // the screen may go dark.
    EXPECT_FALSE(layer->getDragControllerLayer()->isVisible());
    EXPECT_FALSE(keepScreenOn());

    // Clears the reservation, so a step found below can only come from the menu's choice.
    battle()->changeStep(0);
    menu->sendAction(c.actionId);
    EXPECT_EQ(scene()->getDisplayedModalLayer() == nullptr, c.closes);
    EXPECT_EQ(battle()->getReservedStep(), c.reservedStep);
    // Closing gives the command buttons and keep-screen-on back.
    EXPECT_EQ(layer->getDragControllerLayer()->isVisible(), c.closes);
    EXPECT_EQ(keepScreenOn(), c.closes);
}

INSTANTIATE_TEST_SUITE_P(Actions, BattleLayerPausingTest, ::testing::ValuesIn(kPausingCases),
                         [](const ::testing::TestParamInfo<PausingCase>& info) {
                             return std::string(info.param.name);
                         });

// Three reasons that must each be enough to stop the back key, and the case where none of them
// holds.
enum class BackKeyCase { ModalShown, Tutorial, StepMayNotPause, Allowed };

// GoogleTest takes the test's name from here, so each value needs a name of its own made of
// letters and digits.
std::string backKeyCaseName(const ::testing::TestParamInfo<BackKeyCase>& info)
{
    switch (info.param) {
    case BackKeyCase::ModalShown:
        return "ModalShown";
    case BackKeyCase::Tutorial:
        return "Tutorial";
    case BackKeyCase::StepMayNotPause:
        return "StepMayNotPause";
    default:
        return "Allowed";
    }
}

class BattleLayerBackKeyTest : public BattleLayerTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BattleLayerBackKeyTest, TheBackKeyPausesOnlyWhereABattleMayPause)
{
    const BackKeyCase c = GetParam();
    if (c == BackKeyCase::Tutorial) {
        // The flag is in place before the battle is entered.
        engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
    }
    BattleLayer* layer = enterBuiltBattle();
    ASSERT_NE(layer, nullptr);
    if (c == BackKeyCase::StepMayNotPause) {
        // The battle stays at its start-up step, which reads the battle-start document in its
        // first frame (the one the key comes in) and sets the battle up from it.
        ASSERT_EQ(battle()->getStep(), BStepID::INIT);
        ASSERT_TRUE(battle()->getDataManager()->saveBattleDataWithString(battleStartText()));
    } else {
        // The other cases stand on a step that may pause, so that in the blocked ones the modal or
        // the tutorial flag is the only thing in the way.
        standOnAPausableStep();
    }
    if (c == BackKeyCase::ModalShown) {
        scene()->displayModalLayer(ModalLayer::create());
    }
    // Taken after all the preparation, so a difference later comes from the key's frame.
    const BStepID before = battle()->getStep();
    testsupport::TouchInjector keys(_driver);
    keys.pressKey(engine::KeyCode::Back);
    if (c == BackKeyCase::Allowed) {
        // The pause may already be current or still be reserved as 15, depending on whether the
        // battle's own update ran after the key in that frame. Both count.
        EXPECT_TRUE(battle()->getStep() == BStepID::BATTLE_PAUSE || battle()->getReservedStep() == 15);
    } else {
        EXPECT_EQ(battle()->getStep(), before);
        // The step must stay, and no later change may be waiting either.
        EXPECT_EQ(battle()->getReservedStep(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Guards, BattleLayerBackKeyTest,
                         ::testing::Values(BackKeyCase::ModalShown, BackKeyCase::Tutorial, BackKeyCase::StepMayNotPause,
                                           BackKeyCase::Allowed),
                         backKeyCaseName);

TEST_F(BattleLayerTest, ADirectionSetUpTwiceLeavesOneChild)
{
    BattleLayer* layer = enterBuiltBattle();
    ASSERT_NE(layer, nullptr);
    // Counts direct children by tag. Set-up called a second time must replace or keep the first
    // layer, not stack another on it.
    auto count = [&](int tag) {
        int n = 0;
        for (engine::Node* child : layer->getChildren()) {
            n += child->getTag() == tag ? 1 : 0;
        }
        return n;
    };
    layer->setupClearLayer();
    layer->setupClearLayer();
    EXPECT_EQ(count(BattleLayer::kTagClear), 1);
    layer->setupStageWinLayer();
    layer->setupStageWinLayer();
    EXPECT_EQ(count(BattleLayer::kTagStageWin), 1);
    EXPECT_FALSE(layer->isEndStageWinDirection()) << "its timeline plays first";
    // 1.5 s carries the win timeline past its end, which is when the layer starts to report it as
    // finished.
    _driver.stepSeconds(1.5);
    EXPECT_TRUE(layer->isEndStageWinDirection());
    layer->removeStageWinLayer();
    // With the layer gone the answer is false again, so read the end of the direction before
    // removing it.
    EXPECT_FALSE(layer->isEndStageWinDirection());
    layer->setupGameOverLayer();
    layer->setupGameOverLayer();
    EXPECT_EQ(count(BattleLayer::kTagGameOver), 1);
}

TEST_F(BattleLayerTest, TheFailedLoadDialogReplacesTheModalAndComesOnce)
{
    BattleLayer* layer = enterBuiltBattle();
    ASSERT_NE(layer, nullptr);
    // The pause menu is opened first to show that the failure dialog closes whatever modal is up.
    layer->displayPauseLayer();
    ASSERT_NE(scene()->getDisplayedModalLayer(), nullptr);
    layer->displayFailedLoadDialog();
    EXPECT_EQ(scene()->getDisplayedModalLayer(), nullptr);
    // A second failure report while the dialog is up must not add another one.
    layer->displayFailedLoadDialog();
    int dialogs = 0;
    for (engine::Node* child : layer->getChildren()) {
        dialogs += child->getTag() == BattleLayer::kTagFailedLoad ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1);
    _driver.stepFrames(1);

    auto* failed = dynamic_cast<BattleDialogs::FailedLoad*>(layer->getChildByTag(BattleLayer::kTagFailedLoad));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->getContentSize(), layer->getContentSize());
    QOXInfoDialog* dialog = nullptr;
    for (engine::Node* child : failed->getChildren()) {
        // Keeps the first information dialog among the children and passes over the rest.
        dialog = dialog ? dialog : dynamic_cast<QOXInfoDialog*>(child);
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTextLabel(), nullptr);
    EXPECT_EQ(dialog->getTextLabel()->getString(), "An error was detected.\nReturning to title screen.\n\n"
                                                   "Please select Delete Battle Data\nfrom the Options Menu.");
    ASSERT_NE(dialog->getMenu(), nullptr);
    ASSERT_EQ(dialog->getMenu()->getChildren().size(), 1u) << "one button only";
    auto* ok = dynamic_cast<engine::MenuItem*>(dialog->getMenu()->getChildByTag(100));
    ASSERT_NE(ok, nullptr);
    // Cleared so that the step found after the button can be put down to the button alone.
    battle()->changeStep(0);
    ok->activate();
    // The single button leads to step 38, the same one as the pause menu's way back to the top.
    EXPECT_EQ(battle()->getReservedStep(), 38);
}

TEST_F(BattleLayerTest, TheLoadingScreenIsShownInAModalAndDismissedWithIt)
{
    BattleLayer* layer = enterBattle();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getDataSettingLayer(), nullptr);
    layer->displayDataSettingLayer();
    ASSERT_NE(layer->getDataSettingLayer(), nullptr);
    ASSERT_NE(scene()->getDisplayedModalLayer(), nullptr);
    // The start action already counts as finished right after the display, so a step waiting for
    // it can go on without another frame.
    EXPECT_TRUE(layer->getDataSettingLayer()->isFinishedAction(BattleDataSettingLayer::ACTION_ID_START));
    layer->dismissDataSettingLayer();
    // Dismissing clears both sides: the layer's pointer to the loading screen and the scene's
    // modal. A pointer left here would outlive its screen.
    EXPECT_EQ(layer->getDataSettingLayer(), nullptr);
    EXPECT_EQ(scene()->getDisplayedModalLayer(), nullptr);
}

TEST_F(BattleLayerTest, TalksAreChildrenUntilRemoved)
{
    BattleLayer* layer = enterBuiltBattle();
    ASSERT_NE(layer, nullptr);
    // Without a talk layer the talk does not count as ended, so a step that waits for it must have
    // set one up.
    EXPECT_FALSE(layer->isEndTalked()) << "no talk layer";
    layer->setupTalkLayer();
    ASSERT_NE(layer->getTalkLayer(), nullptr);
    EXPECT_EQ(layer->getTalkLayer()->getParent(), layer);
    layer->removeTalkLayer();
    EXPECT_EQ(layer->getTalkLayer(), nullptr);
    layer->setupEndTalkLayer(0);
    layer->updateEndTalkLayer(0.5f);
    // For the end talk with id 0, a single update of half a second is enough to report the end.
    EXPECT_TRUE(layer->isEndTalked());
    layer->removeEndTalkLayer();
    // Removing the end talk leaves getTalkLayer empty too, so the next talk starts without a
    // left-over layer.
    EXPECT_EQ(layer->getTalkLayer(), nullptr);
}

} // namespace
