/*
 * Puts unit panels on a battle stage and checks what they show and how their icons react to taps,
 * turn order and targeting. A panel starts with panelOf(), which binds it to a unit, and
 * enteredPanelOf() also plays the entrance, which the icon needs to reach full size. Changes are
 * made on the unit, the battle data or the stage's HP bar, and the panel picks them up in later
 * frames or through an update call. Bench units, display-only icons and panels leaving the battle
 * cover the states in which that following is switched off.
 */
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"

#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "PartyStatusFixture.h"
#include "support/TouchInjector.h"

#include "engine/scene/TextureCache.h"

#include <optional>
#include <string>

namespace {

using partystatustest::PartyStatusFixture;

// Panels of a party of six (the sixth on the bench) on the stage's battle layer.
class BattleUnitStatusLayerTest : public PartyStatusFixture {
protected:
    void SetUp() override
    {
        PartyStatusFixture::SetUp();
        setUpParty(6, 400.0f, 150.0f);
    }
    // The panel hangs on the battle layer as a child and has not entered yet, so an icon of a
    // fighting unit is still at scale 0.
    BattleUnitStatusLayer* panelOf(int number)
    {
        BattleUnitStatusLayer* panel = BattleUnitStatusLayer::create();
        _layer->addChild(panel);
        panel->setupWithUnit(character(number));
        return panel;
    }
    // The panel slid in under the stage, its icon grown.
    BattleUnitStatusLayer* enteredPanelOf(int number)
    {
        // The default position differs from where the panel stands, which is what makes
        // enterBattle() start a move and return true.
        BattleUnitStatusLayer* panel = panelOf(number);
        panel->setDefaultPosition(engine::Vec2(320.0f, 100.0f));
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(panel->enterBattle(0.0f, 100));
        // Long enough for the slide and the icon's growth, so tests can tap the icon at its full
        // size.
        _driver.stepSeconds(2.0);
        return panel;
    }
    testsupport::TouchInjector _touches{_driver};
};

struct HPDisplayCase {
    const char* name;
    // An empty value leaves the setting unwritten, which tests the default.
    std::optional<int> setting;
    bool shown;
};

class HPDisplayTest : public BattleUnitStatusLayerTest, public ::testing::WithParamInterface<HPDisplayCase> {};

// Of the tried settings, 2 alone shows the HP; unset, 1 and 3 hide it. Label and bar exist and
// carry the value in either case, so showing them is purely a matter of visibility.
TEST_P(HPDisplayTest, TheIconShowsHPOnlyWhenThePlayerAsksForIt)
{
    if (GetParam().setting) {
        setSetting(BattleUnitStatusLayer::kHPDisplayKey, *GetParam().setting);
    }
    BattleUnitStatusLayer* panel = panelOf(1);
    ASSERT_NE(panel->getHPLabel(), nullptr);
    ASSERT_NE(panel->getHPBar(), nullptr);
    EXPECT_EQ(panel->getHPLabel()->isVisible(), GetParam().shown);
    EXPECT_EQ(panel->getHPBar()->isVisible(), GetParam().shown);
    EXPECT_EQ(panel->getHPLabel()->getString(), "100");
    EXPECT_EQ(panel->getHPBar()->getParent(), panel->getIcon());
}

INSTANTIATE_TEST_SUITE_P(Settings, HPDisplayTest,
                         ::testing::Values(HPDisplayCase{"Unset", std::nullopt, false}, HPDisplayCase{"One", 1, false},
                                           HPDisplayCase{"Two", 2, true}, HPDisplayCase{"Three", 3, false}),
                         [](const ::testing::TestParamInfo<HPDisplayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(BattleUnitStatusLayerTest, APanelShowsItsUnitOnThePlateAndFollowsTheStageHP)
{
    setSetting(BattleUnitStatusLayer::kHPDisplayKey, 2);
    BattleUnitStatusLayer* panel = panelOf(2);
    EXPECT_EQ(panel->getCharacterNumber(), 2u);
    EXPECT_TRUE(panel->isInBattle());
    EXPECT_EQ(panel->getContentSize(), engine::Size(640.0f, 100.0f));
    ASSERT_NE(panel->getBGSprite()->getTexture(), nullptr);
    EXPECT_EQ(panel->getBGSprite()->getContentSize(), engine::Size(640.0f, 100.0f));
    EXPECT_EQ(panel->getIcon()->getPosition(), engine::Vec2(57.0f, 46.0f));
    EXPECT_EQ(panel->getCommandsLayer()->getPosition(), engine::Vec2(106.0f, 0.0f));
    EXPECT_EQ(panel->getAddedEffectsLayer()->getPosition(), engine::Vec2(370.0f, 58.0f));
    EXPECT_EQ(panel->getNameLabel()->getPosition(), engine::Vec2(142.0f, 80.0f));
    EXPECT_TRUE(panel->getCommandsLayer()->getMPBar()->getBar()->isVisible());
    EXPECT_EQ(panel->getCommandsLayer()->getCommandButtonByIndex(1)->getNameLabel()->getString(), "Fire");

    // The face: the card picture (the fallback card here) drawn into one picture of the icon's size.
    engine::Sprite* face = panel->getIcon()->getPictureSprite();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getContentSize(), engine::Size(100.0f, 100.0f));
    EXPECT_TRUE(face->isFlippedY());
    EXPECT_EQ(face->getLocalZOrder(), BattleUnitStatusIcon::kZPicture);

    // Changes the HP bar on the stage and not the unit's own HP. The panel copies the value shown
    // there, so 35 has to arrive in both its label and its bar.
    view(2)->getHpBar()->updateCurrentValue(35.0f);
    panel->updateHPLayers(0);
    EXPECT_EQ(panel->getHPLabel()->getString(), "35");
    EXPECT_FLOAT_EQ(panel->getHPBar()->getCurrentValue(), 35.0f);
}

// The crop is the icon less 10, divided by the picture's scale: 90 / 0.6 = 150 and 90 / 0.75 =
// 120. In x it is centred on the 320 wide picture, 160 - 75 = 85. An offset is divided by the
// scale too: 160 - 60 + 10 / 0.75 gives 113.3, cut to 113, and 85 - 20 / 0.6 gives 51.7, cut to
// 51.
TEST_F(BattleUnitStatusLayerTest, TheFaceCropFillsTheIconLessItsMargin)
{
    const engine::Size icon(100.0f, 100.0f);
    const engine::Size picture(320.0f, 400.0f);
    EXPECT_EQ(BattleUnitStatusIcon::faceCropRect(icon, picture, engine::Vec2(0.6f, 0.6f), engine::Vec2::ZERO),
              engine::Rect(85.0f, 85.0f, 150.0f, 150.0f));
    EXPECT_EQ(BattleUnitStatusIcon::faceCropRect(icon, picture, engine::Vec2(0.75f, 0.6f), engine::Vec2(10.0f, -20.0f)),
              engine::Rect(113.0f, 51.0f, 120.0f, 150.0f));
}

TEST_F(BattleUnitStatusLayerTest, TheATOrderNumberAppearsAndGoes)
{
    BattleUnitStatusLayer* panel = enteredPanelOf(1);
    engine::Sprite* number = panel->getIcon()->getNumberIcon();
    EXPECT_EQ(number->getPosition(), engine::Vec2(124.0f, 80.0f));
    character(1)->setATOrder(3);
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(number->isVisible());
    // The order number picks the picture: 3 shows b03.png.
    EXPECT_EQ(number->getTexture(), engine::TextureCache::getInstance()->addImage("images/battle/b03.png"));
    // The number is visible early but still changing in scale. By now 0.8 s have passed and it has
    // settled at 1.
    _driver.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(number->getScale(), 1.0f);
    // -1 stands for having no place in the order, and the number goes away again.
    character(1)->setATOrder(-1);
    _driver.stepSeconds(0.2);
    EXPECT_FALSE(number->isVisible());
}

TEST_F(BattleUnitStatusLayerTest, TappingTheIconMakesTheUnitThePartysTargetEachTime)
{
    BattleUnitStatusLayer* panel = enteredPanelOf(3);
    BattleUnitStatusIcon* icon = panel->getIcon();
    // The tap is aimed at the icon on screen, so it must have grown to full size first.
    ASSERT_FLOAT_EQ(icon->getScale(), 1.0f);
    _touches.tap(icon);
    EXPECT_EQ(_data->searchTargetingCharacter(1), character(3));
    EXPECT_EQ(soundsOf(BattleUnitStatusIcon::kTapSound), 1);
    // The tap changes the battle data at once, while the mark on the icon appears in a later
    // frame.
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(icon->getTargetingMark()->isVisible());
    EXPECT_NE(icon->getTargetingMark()->getActionByTag(BattleUnitStatusIcon::kTagTargetingAction), nullptr);
    // The second tap is handed on as well (the battle data takes it as taking the mark away).
    _touches.tap(icon);
    EXPECT_EQ(soundsOf(BattleUnitStatusIcon::kTapSound), 2);
    EXPECT_EQ(_data->searchTargetingCharacter(1), nullptr);
    // Sets the target again without a tap, so the sound count stays at 2 and the mark is shown to
    // follow the data.
    _data->setTargetingUnit(3);
    _driver.stepSeconds(0.2);
    EXPECT_TRUE(icon->getTargetingMark()->isVisible());

    // Another unit aimed at: the mark goes. In auto battle taps are ignored.
    _data->setTargetingUnit(1);
    _driver.stepSeconds(0.2);
    EXPECT_FALSE(icon->getTargetingMark()->isVisible());
    _system->enableAutoBattle(false);
    _touches.tap(icon);
    // Still 2: the tap during auto battle made no sound.
    EXPECT_EQ(soundsOf(BattleUnitStatusIcon::kTapSound), 2);
}

// Unit 6 is on the bench. Its panel knows the unit's number, but the icon gets no picture and no
// updates and stays at scale 1, unlike the icon of a fighting unit, which waits at 0 for the
// entrance.
TEST_F(BattleUnitStatusLayerTest, ABenchUnitsPanelLeavesItsIconUnsetAndUnscaled)
{
    BattleUnitStatusLayer* panel = panelOf(6);
    EXPECT_FALSE(panel->isInBattle());
    EXPECT_EQ(panel->getCharacterNumber(), 6u);
    EXPECT_FLOAT_EQ(panel->getIcon()->getScale(), 1.0f);
    EXPECT_EQ(panel->getIcon()->getPictureSprite(), nullptr);
    EXPECT_FALSE(panel->getIcon()->getUpdateEnable());
    EXPECT_FALSE(panel->getCommandsLayer()->getMPBar()->getBar()->isVisible());
    // Its command row has no unit: the bench unit's command index is left alone.
    character(6)->setSelectedCommandIndex(2);
    // Two frames give a command row time to write its own choice into the unit, as it does for a
    // unit in battle. The index set just before must survive them.
    _driver.stepFrames(2);
    EXPECT_EQ(character(6)->getSelectedCommandIndex(), 2);
}

// Works for the bench unit as well. Turn order and target are set after the setup, so the hidden
// number and the unchanged order of -1 show that the icon does not follow the unit.
TEST_F(BattleUnitStatusLayerTest, ADisplayOnlyIconShowsTheFaceAndNothingElse)
{
    engine::RefPtr<BattleUnitStatusIcon> icon =
        BattleUnitStatusIcon::createWithRect(engine::Rect(0.0f, 0.0f, 100.0f, 100.0f));
    ASSERT_TRUE(icon);
    _layer->addChild(icon.get());
    icon->setupForDisplayOnly(character(6));
    EXPECT_EQ(icon->getCharacterNumber(), 6u);
    EXPECT_NE(icon->getPictureSprite(), nullptr);
    EXPECT_FALSE(icon->getTargetingMark()->isVisible());
    EXPECT_FALSE(icon->getNumberIcon()->isVisible());
    EXPECT_FALSE(icon->getUpdateEnable());
    character(6)->setATOrder(2);
    _data->setTargetingUnit(6);
    _driver.stepSeconds(0.3);
    EXPECT_FALSE(icon->getNumberIcon()->isVisible());
    EXPECT_EQ(icon->getATOrder(), -1);

    // A null unit is accepted and clears the number to 0.
    icon->setupForDisplayOnly(nullptr);
    EXPECT_EQ(icon->getCharacterNumber(), 0u);
}

TEST_F(BattleUnitStatusLayerTest, APanelAtItsPlaceDoesNotMoveAndItsIconKeepsItsScale)
{
    BattleUnitStatusLayer* panel = panelOf(1);
    // The goal is where the panel already stands, so there is nothing to move and enterBattle()
    // returns false. The icon's growth belongs to the entrance, which is why its scale is still 0
    // two seconds later.
    panel->setDefaultPosition(panel->getPosition());
    EXPECT_FALSE(panel->enterBattle(0.5f, 100));
    _driver.stepSeconds(2.0);
    EXPECT_FLOAT_EQ(panel->getIcon()->getScale(), 0.0f);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
}

TEST_F(BattleUnitStatusLayerTest, ADroppedOutPanelLeavesToTheRightAndADisabledOneShowsNothing)
{
    BattleUnitStatusLayer* panel = enteredPanelOf(2);
    panel->dropoutBattle(101);
    EXPECT_FALSE(panel->isInBattle());
    EXPECT_FALSE(panel->getIcon()->getUpdateEnable());
    _driver.stepSeconds(1.1);
    // The panel ends one panel width to the right of its place: 320 + 640 = 960, at the same
    // height.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(960.0f, 100.0f));

    panel->setupForDisable();
    EXPECT_FALSE(panel->isEnable());
    EXPECT_FALSE(panel->isVisible());
    // The plate is taken off the panel and emptied of its own children, yet the panel still hands
    // it out through its getter.
    EXPECT_EQ(panel->getBGSprite()->getParent(), nullptr);
    EXPECT_EQ(panel->getBGSprite()->getChildrenCount(), 0u);
}

} // namespace
