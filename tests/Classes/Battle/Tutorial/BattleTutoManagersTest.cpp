/*
 * Checks the data manager and layer manager that the tutorial puts in place of the normal ones.
 * The data tests cover loading from the start request, the stage start, the boss's revival and the
 * setup of the last attack. The command tests need both a battle and a shown layer, because the
 * selections they read and write live in the four unit panels.
 */
#include "TutorialBattleFixture.h"

#include "Battle/BattleActionQueue.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/JSONDataInitializer.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "Battle/SaveDataInitializer.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoDataManager.h"
#include "Battle/Tutorial/BattleTutoLayerManager.h"
#include "Core/Json/KWJSON.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"

#include <map>
#include <string>
#include <vector>

namespace {

using tutotest::TutorialBattleTest;

class BattleTutoManagersTest : public TutorialBattleTest {
protected:
    void SetUp() override
    {
        TutorialBattleTest::SetUp();
        ASSERT_NE(data(), nullptr);
        ASSERT_NE(layers(), nullptr);
    }

    // Panels count from 0, and at() throws for one out of range. Null comes back while there is no
    // party layer.
    CommandSelector* commandsOfPanel(int panel) const
    {
        BattlePartyStatusLayer* party = layers()->getPartyStatusLayer();
        return party ? party->getUnitStatusLayers().at(static_cast<std::size_t>(panel))->getCommandsLayer() : nullptr;
    }

    // Needs showTutoLayer to have succeeded first, as the panels are used without a null check.
    std::vector<int> selectedTags() const
    {
        std::vector<int> tags;
        for (int panel = 0; panel < 4; ++panel) {
            tags.push_back(commandsOfPanel(panel)->getSelectedCommandTag());
        }
        return tags;
    }
};

TEST_F(BattleTutoManagersTest, TheTutorialSwapsInItsOwnManagers)
{
    EXPECT_TRUE(system()->isTutorial());
    EXPECT_NE(dynamic_cast<BattleTutoDataManager*>(system()->getDataManager()), nullptr);
    EXPECT_NE(dynamic_cast<BattleTutoLayerManager*>(system()->getLayerManager()), nullptr);
}

TEST_F(BattleTutoManagersTest, StartsFromTheStartRequestEvenWithAResumeSaveOnFile)
{
    // A normal battle of the same document plays and saves its resume set.
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    ASSERT_TRUE(system()->getDataManager()->isSaveDataOfMake());
    // Makes the saved HP differ from the request's 400, so the final check can tell which source
    // was read.
    character(1)->setHP(1);
    ASSERT_TRUE(system()->getDataManager()->saveAll(false));

    // The application restarts the tutorial on the files it left.
    system()->initSystem();
    // Restarting the system comes first, then the tutorial managers go in, and only then is data()
    // used to load.
    system()->changeManagerToTuto();
    ResourcesManager::sharedManager()->initMotionResources();
    // Proves that the save is still on file, so ignoring it is a real choice of the tutorial
    // manager.
    ASSERT_TRUE(data()->isSaveDataOfMake());
    data()->initBattleData();
    bool readFromTheRequest = false;
    // Loading is spread over many calls, and the limit stops a phase that never finishes from
    // hanging the test.
    for (int call = 0; call < 400 && data()->getDataSettingPhase() != BattleDataManager::PHASE_FINISHED; ++call) {
        data()->settingBattleData();
        // The initializer is looked at after each call because it may change between phases; the
        // flag remembers that the request's reader was seen at least once.
        readFromTheRequest |= dynamic_cast<JSONDataInitializer*>(data()->getDataInitializer()) != nullptr;
        EXPECT_EQ(dynamic_cast<SaveDataInitializer*>(data()->getDataInitializer()), nullptr);
    }
    ASSERT_EQ(data()->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    EXPECT_TRUE(readFromTheRequest);
    EXPECT_EQ(character(1)->getHP(), 400) << "the start request's HP, not the saved one";
}

TEST_F(BattleTutoManagersTest, UnitsStartWithFullMP)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(character(number)->getMP(), character(number)->getMPMAX()) << "unit " << number;
    }
}

TEST_F(BattleTutoManagersTest, TheStageStartKeepsTheActionQueueAndMarksNoEnemyEntered)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    ASSERT_TRUE(data()->registerCharacterToActionQueue(character(1)));
    // Set to true beforehand, so the false below must come from setupStageStart.
    data()->getStageData()->setEnteredStageByEnemies(true);
    data()->setupStageStart();
    EXPECT_FALSE(data()->getStageData()->getEnteredStageByEnemies());
    EXPECT_NE(data()->getActionQueue()->getCurrentQueue(), nullptr) << "the queue is not reset";
}

TEST_F(BattleTutoManagersTest, TheRevivalRaisesOnlyTheBoss)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    goToWave(2);
    character(11)->die();
    // A unit falls together with the boss, so the revival has someone it must leave down.
    character(2)->die();
    ASSERT_FALSE(character(11)->isAlive());
    data()->resurrection();
    EXPECT_TRUE(character(11)->isAlive());
    EXPECT_FALSE(character(2)->isAlive()) << "units are not revived";
    // No character has the number 99, and the revival reports that with false.
    EXPECT_FALSE(data()->resurrectionByCharacterNumber(99));
}

TEST_F(BattleTutoManagersTest, TheLastAttackLetsUnitOneActNextWithFullMP)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    goToWave(2);
    // A negative charge of the whole maximum empties the MP, so the refill can be seen.
    character(1)->chargeMP(-character(1)->getMPMAX());
    // Puts another unit in the queue to show that the last attack clears whoever was waiting.
    ASSERT_TRUE(data()->registerCharacterToActionQueue(character(2)));
    data()->setTutoLastAttack();
    EXPECT_EQ(data()->getActionQueue()->getCurrentQueue(), nullptr);
    EXPECT_EQ(character(1)->getMP(), character(1)->getMPMAX());
    EXPECT_EQ(character(1)->getWait(), 0.0f);
    // Everyone else gets a wait of 200 against unit 1's 0, so no other character can come before
    // it.
    for (int number : {2, 3, 4, 11}) {
        EXPECT_EQ(character(number)->getWait(), 200.0f) << "character " << number;
    }
}

// ---- the scripted commands ----------------------------------------------------------------------

TEST_F(BattleTutoManagersTest, TheScriptChoosesItsCommandOnTheRightPanel)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    ASSERT_NE(showTutoLayer(), nullptr);
    // Maps a script step to the tags expected on panels 0 to 3. Step 13, for example, changes only
    // panel 1, to 1003, while steps 9 and 10 change nothing.
    const std::map<int, std::vector<int>> expected = {
        {9, {1001, 1001, 1001, 1001}},  {13, {1001, 1003, 1001, 1001}}, {17, {1001, 1001, 1003, 1001}},
        {22, {1001, 1001, 1002, 1001}}, {26, {1001, 1001, 1001, 1004}}, {36, {1003, 1001, 1001, 1001}},
        {55, {1004, 1001, 1001, 1001}}, {10, {1001, 1001, 1001, 1001}},
    };
    for (const auto& [step, tags] : expected) {
        for (int panel = 0; panel < 4; ++panel) {
            // Returns the panels to 1001 before each step, so a choice made by the step before
            // cannot pass for this one's.
            commandsOfPanel(panel)->setSelectingCommand(1001);
        }
        // Step 55 goes through the last attack's own call instead of the general one.
        if (step == 55) {
            layers()->setTutoLastAttack(step);
        } else {
            layers()->setExecutionCommand(step);
        }
        EXPECT_EQ(selectedTags(), tags) << "step " << step;
    }
}

TEST_F(BattleTutoManagersTest, ExpectedSelectionsAreCheckedOnTheirPanelOnly)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    ASSERT_NE(showTutoLayer(), nullptr);
    struct Row {
        int step;
        int panel;
        int tag;
    };
    // Each row holds a step, the panel it looks at and the tag it waits for.
    for (const Row& row : {Row{12, 1, 1003}, Row{16, 2, 1003}, Row{21, 2, 1002}, Row{24, 3, 1004}, Row{35, 0, 1003}}) {
        for (int panel = 0; panel < 4; ++panel) {
            commandsOfPanel(panel)->setSelectingCommand(1002);
        }
        // Picks a tag that is surely wrong: 1002 as a rule, but 1001 for step 21, which waits for
        // 1002 itself.
        commandsOfPanel(row.panel)->setSelectingCommand(row.tag == 1002 ? 1001 : 1002);
        EXPECT_FALSE(layers()->isTutoSelectCommand(row.step)) << "step " << row.step;
        commandsOfPanel(row.panel)->setSelectingCommand(row.tag);
        // The other three panels still hold 1002, so success here shows that they are not
        // compared.
        EXPECT_TRUE(layers()->isTutoSelectCommand(row.step)) << "step " << row.step;
    }
}

TEST_F(BattleTutoManagersTest, ADisabledPanelIsNotCompared)
{
    // A party of one: the second panel shows no unit.
    std::string text = tutotest::tutorialStartText();
    const std::size_t bram = text.find("\"Bram\"");
    ASSERT_NE(bram, std::string::npos);
    // Cuts from the comma before Bram's object up to the bracket that closes the list, which
    // leaves the first unit and valid JSON. This relies on Bram being second and on no other
    // closing bracket between the name and the list's end; the unit count below confirms the cut.
    const std::size_t from = text.rfind(',', text.rfind('{', bram));
    const std::size_t to = text.find(']', bram);
    text.erase(from, to - from);
    ASSERT_TRUE(setUpBattle(text)) << text;
    ASSERT_EQ(data()->getUnits()->count(), 1u);
    ASSERT_NE(showTutoLayer(), nullptr);
    // Step 12 waits for 1003 on this panel, so 1001 would fail if the panel showed a unit.
    commandsOfPanel(1)->setSelectingCommand(1001);
    EXPECT_TRUE(layers()->isTutoSelectCommand(12));
}

} // namespace
