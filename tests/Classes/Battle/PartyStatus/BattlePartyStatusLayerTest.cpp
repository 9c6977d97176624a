/*
 * Takes the party's status layer through a battle: set-up, entrance, drop-out, a change of units
 * and a transformation. updateSetupStage comes first in the tests, as it places the panels,
 * restores the saved commands and starts the first entrance. Movements run over frames, so tests
 * step the driver and ask the isFinished methods whether they are over. Panels are indexed in unit
 * order, unit 1 at index 0, while their row on screen depends on who is on the field.
 */
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"

#include "Battle/BattleFormation.h"
#include "Battle/BattleStageData.h"
#include "Battle/DeckInfo.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "PartyStatusFixture.h"

#include <string>
#include <vector>

namespace {

using partystatustest::PartyStatusFixture;

constexpr float kHeight = 500.0f;
// Where panels without a place on the field wait, and the position the tests use to tell that a
// panel has not moved yet.
const engine::Vec2 kOffScreen(320.0f, -200.0f);

// The party layer, 640 x 500, on the stage's battle layer.
class BattlePartyStatusLayerTest : public PartyStatusFixture {
protected:
    // Returns void because GoogleTest's fatal assertions need that. The height set here is the one
    // place() counts down from.
    void makeParty(int units, float mp = 400.0f)
    {
        setUpParty(units, 400.0f, mp);
        _party = BattlePartyStatusLayer::create();
        ASSERT_TRUE(_party);
        _party->setContentSize(engine::Size(640.0f, kHeight));
        _layer->addChild(_party.get());
    }
    BattleUnitStatusLayer* panel(int index) const
    {
        return _party->getUnitStatusLayers()[static_cast<std::size_t>(index)];
    }
    // Rows are counted from the top: row 0 is at y 500 - 50 = 450 and row 4 at 500 - 50 - 400 =
    // 50.
    static engine::Vec2 place(int row)
    {
        return engine::Vec2(320.0f, kHeight - 50.0f - 100.0f * static_cast<float>(row));
    }
    Battle::DeckInfo* deck() const { return _data->getStageData()->getDeckInfo(); }

    engine::RefPtr<BattlePartyStatusLayer> _party;
};

TEST_F(BattlePartyStatusLayerTest, SevenUnitsWithFiveOnTheFieldStackTheFieldPanelsInUnitOrder)
{
    makeParty(7);
    _party->updateSetupStage(0);
    // The set-up has already started the entrance, with no separate call, and it needs frames to
    // finish.
    EXPECT_FALSE(_party->isFinishedEnterBattleStatusLayers());
    _driver.stepSeconds(3.0);
    EXPECT_TRUE(_party->isFinishedEnterBattleStatusLayers());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panel(i)->getPosition(), place(i)) << i;
        EXPECT_TRUE(panel(i)->isInBattle()) << i;
        EXPECT_FLOAT_EQ(panel(i)->getIcon()->getScale(), 1.0f) << i;
        EXPECT_EQ(_party->getUnitStatusLayerByNumber(static_cast<unsigned int>(i + 1)), panel(i));
    }
    // Units 6 and 7 are beyond the five field places: their panels are enabled but stay off screen
    // and out of battle.
    for (int i : {5, 6}) {
        EXPECT_EQ(panel(i)->getPosition(), kOffScreen) << i;
        EXPECT_TRUE(panel(i)->isEnable()) << i;
        EXPECT_FALSE(panel(i)->isInBattle()) << i;
    }
    // The layer has panels beyond the party size. These belong to no unit, so they are disabled
    // and hidden, and looking up number 8 finds nothing although a panel has index 7.
    for (int i : {7, 8, 9}) {
        EXPECT_FALSE(panel(i)->isEnable()) << i;
        EXPECT_FALSE(panel(i)->isVisible()) << i;
        EXPECT_EQ(panel(i)->getPosition(), kOffScreen) << i;
    }
    EXPECT_EQ(_party->getUnitStatusLayerByNumber(8), nullptr);
    EXPECT_EQ(_party->getUnitStatusLayerByNumber(0), nullptr);

    // Once per battle: the next wave's set-up leaves the panels where they are.
    panel(0)->setPosition(engine::Vec2(1.0f, 1.0f));
    _party->updateSetupStage(1);
    EXPECT_EQ(panel(0)->getPosition(), engine::Vec2(1.0f, 1.0f));
}

TEST_F(BattlePartyStatusLayerTest, EachPanelThatMovesDelaysTheNextByAFifthOfASecond)
{
    makeParty(5);
    _party->updateSetupStage(0);
    _driver.stepSeconds(3.0);
    // Panels 2 and 4 stay in place, so they must not use up a delay. The movers start at 0, 0.2
    // and 0.4 seconds, which makes panel 3 the third to start.
    for (int i : {0, 1, 3}) {
        panel(i)->setPosition(kOffScreen);
    }
    _party->enterBattleStatusLayers();
    const auto moved = [&](int i) { return panel(i)->getPosition() != kOffScreen; };
    // The checks fall at 0.1, 0.3 and 0.5 seconds, halfway between the starts, so small timing
    // differences do not matter.
    _driver.stepSeconds(0.1);
    EXPECT_TRUE(moved(0));
    EXPECT_FALSE(moved(1));
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(3));
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(moved(3));
    EXPECT_EQ(panel(2)->getPosition(), place(2));
    EXPECT_EQ(panel(4)->getPosition(), place(4));
}

// With selection type 1 the stored tag 1003 is passed over and the row ends on 1001; with type 2
// the 1003 comes back.
struct RestoreCase {
    const char* name;
    int selectionType;
    int tagAfterSetUp;
};

class RestoreChoiceTest : public BattlePartyStatusLayerTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreChoiceTest, TheWaveSetUpRestoresTheSavedChoiceUnlessItHoldsForOneUse)
{
    setSetting(CommandSelectInfo::kSelectionTypeKey, GetParam().selectionType);
    makeParty(2);
    ASSERT_NE(deck(), nullptr);
    ASSERT_NE(deck()->getCommandSelectInfo(), nullptr);
    // Stored for unit 2 before the set-up, which is what reads it. Unit 1 has nothing stored, so
    // its row shows 1001 in both cases.
    deck()->getCommandSelectInfo()->setSelectedTag(2, 1003);
    _party->updateSetupStage(0);
    EXPECT_EQ(panel(1)->getCommandsLayer()->getSelectedCommandTag(), GetParam().tagAfterSetUp);
    EXPECT_EQ(panel(0)->getCommandsLayer()->getSelectedCommandTag(), 1001);
}

INSTANTIATE_TEST_SUITE_P(SelectionTypes, RestoreChoiceTest,
                         ::testing::Values(RestoreCase{"Once", 1, 1001}, RestoreCase{"Keep", 2, 1003}),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(BattlePartyStatusLayerTest, TheChoiceIsSavedWithTheDeckButOnlyCopiedInAutoBattle)
{
    makeParty(2);
    _party->updateSetupStage(0);
    panel(0)->getCommandsLayer()->setSelectingCommand(1002);

    _system->enableAutoBattle(false);
    _party->saveCommandSelectInfo();
    // The second argument is the answer when no tag is stored for the unit, so the 0 after the
    // load below means that nothing was saved.
    EXPECT_EQ(deck()->getCommandSelectInfo()->getSelectedTag(1, 0), 1002);
    // Loading replaces the copy in memory with what was really saved. In auto battle the 1002
    // reached the copy only, so it is gone.
    deck()->load();
    EXPECT_EQ(deck()->getCommandSelectInfo()->getSelectedTag(1, 0), 0);

    _system->disableAutoBattle();
    panel(0)->getCommandsLayer()->setSelectingCommand(1004);
    _party->saveCommandSelectInfo();
    // The same steps with auto battle off: now the 1004 is still there after the load, so it was
    // saved.
    deck()->load();
    EXPECT_EQ(deck()->getCommandSelectInfo()->getSelectedTag(1, 0), 1004);
    // Reloading puts the saved choice back on the row.
    panel(0)->getCommandsLayer()->setSelectingCommand(1001);
    _party->reloadCommandSelectInfo();
    EXPECT_EQ(panel(0)->getCommandsLayer()->getSelectedCommandTag(), 1004);
}

TEST_F(BattlePartyStatusLayerTest, ThePanelsGlowTogetherOnThe240thFrameAndEvery240FramesAfter)
{
    makeParty(2);
    _party->updateSetupStage(0);
    // Lets the stepped frames reach the layer's own update, which counts towards the glow.
    _party->scheduleUpdate();
    CommandButton* selected = panel(0)->getCommandsLayer()->getCommandButtonByIndex(0);
    const auto glowing = [&] { return selected->getChildByTag(CommandButton::kTagSelectingEffect) != nullptr; };
    _driver.stepFrames(239);
    EXPECT_FALSE(glowing());
    _driver.stepFrames(1);
    EXPECT_TRUE(glowing());
    // The counter goes back to 0 on the frame that starts the glow, so the next one is due exactly
    // 240 frames later.
    EXPECT_FLOAT_EQ(_party->getElapsedTimeUnitSynchronizedAction(), 0.0f);
    // Removes the first glow; otherwise the checks below would find the old effect and not a new
    // one.
    selected->removeAllEffect();
    _driver.stepFrames(239);
    EXPECT_FALSE(glowing());
    _driver.stepFrames(1);
    EXPECT_TRUE(glowing());
}

TEST_F(BattlePartyStatusLayerTest, UpdatesReachThePanelOfTheirUnitOnly)
{
    setSetting(CommandSelectInfo::kSelectionTypeKey, CommandSelectInfo::SELECTION_TYPE_ONCE);
    makeParty(2);
    _party->updateSetupStage(0);
    BattleUnitCommandsLayer* row = panel(1)->getCommandsLayer();
    row->setSelectingCommand(1003);
    // The second argument is the same in the three calls, so the unit number alone decides. Number
    // 11 has no panel and 1 belongs to the other one, so the 1003 on unit 2's row must stay.
    _party->updateUnitStatusLayer(11, 13);
    _party->updateUnitStatusLayer(1, 13);
    EXPECT_EQ(row->getSelectedCommandTag(), 1003);
    _party->updateUnitStatusLayer(2, 13);
    // Under the one-use setting, the update for unit 2 puts its row back to the first command.
    EXPECT_EQ(row->getSelectedCommandTag(), 1001);

    setSetting(BattleUnitStatusLayer::kHPDisplayKey, 2);
    // The setting changed after the panels were built, so they have to be told to apply it.
    _party->updateHPDisplayOfCharacters();
    EXPECT_TRUE(panel(0)->getHPLabel()->isVisible());
    // The label takes its text from the HP bar of the unit's view, so a bar value of 40 reads "40"
    // after the update.
    view(1)->getHpBar()->updateCurrentValue(40.0f);
    _party->updateHpLayersAllCharacter(0);
    EXPECT_EQ(panel(0)->getHPLabel()->getString(), "40");
}

TEST_F(BattlePartyStatusLayerTest, APanelWhoseUnitLeftTheStageDropsOut)
{
    makeParty(3);
    _party->updateSetupStage(0);
    _driver.stepSeconds(3.0);
    // Unit 2's view leaves the stage, and its panel is the one at index 1.
    view(2)->setEnable(false);
    _party->dropoutBattleStatusLayers();
    EXPECT_FALSE(_party->isFinishedDropoutBattleStatusLayers());
    // The panel counts as out of battle at once, while its slide is still running.
    EXPECT_FALSE(panel(1)->isInBattle());
    EXPECT_TRUE(panel(0)->isInBattle());
    _driver.stepSeconds(1.1);
    EXPECT_TRUE(_party->isFinishedDropoutBattleStatusLayers());
    // It leaves to the right by one layer width, 320 + 640 = 960, and keeps the height of its row.
    EXPECT_EQ(panel(1)->getPosition(), engine::Vec2(960.0f, place(1).y));
}

TEST_F(BattlePartyStatusLayerTest, AfterAUnitChangeTheFieldPanelsFollowTheFormationAndANewOneComesFromTheLeft)
{
    makeParty(6);
    _party->updateSetupStage(0);
    _driver.stepSeconds(3.0);
    // Unit 2 went to the bench and unit 6 took the first place; the others follow.
    character(2)->setPositionStatus(BattleCharacter::POSITION_STATUS_BENCH);
    character(6)->setPositionStatus(BattleCharacter::POSITION_STATUS_FIELD);
    // Starts from five empty places. The keep calls fill them in order, so the sequence 6, 1, 3,
    // 4, 5 is also the order of the rows.
    _data->getStageData()->initPartyFormation(std::vector<BattleFormation::Place>(5));
    BattleFormation* formation = _data->getStageData()->getPartyFormation();
    for (int number : {6, 1, 3, 4, 5}) {
        ASSERT_TRUE(formation->keep(number));
    }
    _party->updateUnitStatusLayerForChangeUnit();
    BattleUnitStatusLayer* fresh = panel(5);
    // The new panel is set to the left of the screen at the height of its row and waits there
    // until the entrance is started.
    EXPECT_EQ(fresh->getPosition(), engine::Vec2(-690.0f, place(0).y));
    EXPECT_TRUE(fresh->isInBattle());
    EXPECT_EQ(fresh->getLocalZOrder(), 100);
    EXPECT_EQ(panel(1)->getPosition(), kOffScreen);
    // The drawing order grows with the row: 100 for row 0 and 101 for unit 1, which moved down to
    // row 1.
    EXPECT_EQ(panel(0)->getLocalZOrder(), 101);

    // After a unit change the entrance needs its own call.
    _party->enterBattleStatusLayers();
    _driver.stepSeconds(3.0);
    EXPECT_TRUE(_party->isFinishedEnterBattleStatusLayers());
    EXPECT_EQ(fresh->getPosition(), place(0));
    for (int row : {1, 2, 3, 4}) {
        // Unit 1, at index 0, now holds row 1. Units 3, 4 and 5 have indexes 2, 3 and 4, which
        // equal their new rows.
        EXPECT_EQ(panel(row == 1 ? 0 : row)->getPosition(), place(row)) << row;
    }
    EXPECT_EQ(panel(1)->getPosition(), kOffScreen);
}

TEST_F(BattlePartyStatusLayerTest, ATransformedUnitsPanelIsBuiltAgainAroundTheSameCommandRow)
{
    makeParty(2);
    _party->updateSetupStage(0);
    _driver.stepSeconds(3.0);
    // The pointers are taken before the transformation, so that the checks can tell the same
    // objects from equal new ones.
    BattleUnitCommandsLayer* row = panel(0)->getCommandsLayer();
    CommandButton* first = row->getCommandButtonByIndex(0);
    _party->transformed(character(1));
    // The drag controller keeps routing touches to these very buttons.
    EXPECT_EQ(panel(0)->getCommandsLayer(), row);
    EXPECT_EQ(row->getCommandButtonByIndex(0), first);
    // The kept row must hang under the panel's present background, which in turn must belong to
    // the panel; otherwise the row would not be drawn with it.
    EXPECT_EQ(row->getParent(), panel(0)->getBGSprite());
    EXPECT_EQ(panel(0)->getBGSprite()->getParent(), panel(0));
    EXPECT_EQ(panel(0)->getCharacterNumber(), 1u);
    _driver.stepSeconds(1.0);
    // The icon is back at full size within a second of the rebuild.
    EXPECT_FLOAT_EQ(panel(0)->getIcon()->getScale(), 1.0f);
    // Enemies have no panel.
    _party->transformed(character(11));
}

} // namespace
