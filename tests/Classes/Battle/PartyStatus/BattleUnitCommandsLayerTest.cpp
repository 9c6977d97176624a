/*
 * Checks a unit's row of four command buttons and the MP bar drawn with it. The first half builds
 * a whole row with makeRow() and follows MP, silence, auto battle and saved choices through to the
 * button modes and the unit's selected command index. The second half drives a bare MP bar,
 * feeding it values directly to watch the loss trail and the highlight. Row and bar catch up with
 * a change during a frame or an explicit update, so the tests step the frame driver between
 * changing a value and reading the result.
 */
#include "Battle/PartyStatus/BattleUnitCommandsLayer.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/PartyStatus/BattleCommandMPBar.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "Battle/System.h"
#include "PartyStatusFixture.h"

#include "engine/base/Value.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace {

using partystatustest::PartyStatusFixture;

// Unit 1's command row on the stage's battle layer, updated each frame.
class BattleUnitCommandsLayerTest : public PartyStatusFixture {
protected:
    // Expects the party to come first, because the row takes its unit and commands from character
    // 1. The row is given its unit before its buttons, and updates are switched on last.
    void makeRow(float mpMax, float mp)
    {
        setUpParty(1, mpMax, mp);
        _row = BattleUnitCommandsLayer::create();
        ASSERT_TRUE(_row);
        _layer->addChild(_row.get());
        _row->setupWithUnit(character(1));
        _row->setupCommandButtons(character(1)->getCharacterData()->getCommands());
        _row->setUpdateEnabled(true);
        // The first update brings the button modes in line with the unit's MP. The tests start
        // from that state.
        _driver.stepFrames(1);
    }
    // In button order, so a whole row can be compared with one expected list.
    std::vector<CommandButton::Mode> modes() const
    {
        std::vector<CommandButton::Mode> modes;
        for (CommandButton* button : _row->getCommandButtons()) {
            modes.push_back(button->getMode());
        }
        return modes;
    }
    CommandButton* button(int index) const { return _row->getCommandButtonByIndex(index); }

    engine::RefPtr<BattleUnitCommandsLayer> _row;
};

struct WidthCase {
    float mpMax;
    float width;
};

class MPBarWidthTest : public BattleUnitCommandsLayerTest, public ::testing::WithParamInterface<WidthCase> {};

// The maximum is rounded up to whole hundreds and each hundred takes a button's width. 150 counts
// as two, 2 x 130 = 260, and 300 as three, 390. 301 already needs the fourth button, where the bar
// ends at 518, two short of 4 x 130.
TEST_P(MPBarWidthTest, TheBarIsOneButtonWidePerHundredMP)
{
    makeRow(GetParam().mpMax, 0.0f);
    BattleCommandMPBar* bar = _row->getMPBar();
    EXPECT_EQ(bar->getPosition(), engine::Vec2(3.0f, 6.0f));
    EXPECT_EQ(bar->getContentSize(), engine::Size(GetParam().width, 9.0f));
    EXPECT_EQ(bar->getMaxPreferredSize(), engine::Size(GetParam().width, 9.0f));
    EXPECT_EQ(bar->getLocalZOrder(), 100);
}

INSTANTIATE_TEST_SUITE_P(MaximumMP, MPBarWidthTest,
                         ::testing::Values(WidthCase{50.0f, 130.0f}, WidthCase{100.0f, 130.0f},
                                           WidthCase{150.0f, 260.0f}, WidthCase{200.0f, 260.0f},
                                           WidthCase{300.0f, 390.0f}, WidthCase{301.0f, 518.0f},
                                           WidthCase{400.0f, 518.0f}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) {
                             // The suffix has to be unique within the suite and made of letters,
                             // digits or underscores, so the MP is cut to a whole number: 301.0
                             // gives Max301.
                             return "Max" + std::to_string(static_cast<int>(info.param.mpMax));
                         });

// The expected modes are listed from the first button to the fourth.
struct ThresholdCase {
    const char* name;
    float mp;
    bool silenced;
    std::vector<CommandButton::Mode> modes;
};

constexpr CommandButton::Mode kOff = CommandButton::MODE_DISABLE;
constexpr CommandButton::Mode kOn = CommandButton::MODE_ENABLE;
constexpr CommandButton::Mode kSeal = CommandButton::MODE_SEAL;

// Pairs of values sit on both sides of a limit: 199 leaves the second button off and 200 turns it
// on, 399 leaves the fourth off and 400 turns it on. The silenced case has MP for all four, so the
// seals can come from nothing but the silence, and the normal attack stays usable.
const ThresholdCase kThresholdCases[] = {
    {"Mp100NormalAttackOnly", 100.0f, false, {kOn, kOff, kOff, kOff}},
    {"Mp199SecondNeeds200", 199.0f, false, {kOn, kOff, kOff, kOff}},
    {"Mp200", 200.0f, false, {kOn, kOn, kOff, kOff}},
    {"Mp399", 399.0f, false, {kOn, kOn, kOn, kOff}},
    {"Mp400All", 400.0f, false, {kOn, kOn, kOn, kOn}},
    {"SilenceSealsTheSkills", 400.0f, true, {kOn, kSeal, kSeal, kSeal}},
};

class CommandThresholdTest : public BattleUnitCommandsLayerTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(CommandThresholdTest, AButtonIsUsableOnceTheMPPassesItsCostBy100)
{
    const ThresholdCase& c = GetParam();
    // The maximum stays at 400 in these cases, so the current MP and the silence are what decide
    // the modes.
    makeRow(400.0f, c.mp);
    if (c.silenced) {
        BattleAbnormalEffect* silence = BattleAbnormalEffect::create(6);
        silence->setEffectiveTurn(2);
        character(1)->addAbnormalEffect(silence);
        // makeRow() has already set the modes for an unsilenced unit. Another frame is needed
        // before the row reacts to the effect.
        _driver.stepFrames(1);
    }
    EXPECT_EQ(modes(), c.modes);
}

INSTANTIATE_TEST_SUITE_P(MP, CommandThresholdTest, ::testing::ValuesIn(kThresholdCases),
                         [](const ::testing::TestParamInfo<ThresholdCase>& info) {
                             return std::string(info.param.name);
                         });

// The fill is the MP's share of the 518 wide bar: 200 of 400 gives 259, and after charging 100
// more, 300 of 400 gives 388.5. It is read from the texture rect, which the animation also
// replaces with every new frame, so the width has to survive that.
TEST_F(BattleUnitCommandsLayerTest, TheFillFollowsTheMPThroughItsAnimation)
{
    makeRow(400.0f, 200.0f);
    engine::Sprite* fill = _row->getMPBar()->getBar();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getLocalZOrder(), 102);
    EXPECT_FLOAT_EQ(fill->getTextureRect().size.width, 259.0f);
    // The animation changes the frame every 0.05 s; the width stays the MP's.
    _driver.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(fill->getTextureRect().size.width, 259.0f);
    character(1)->chargeMP(100.0f);
    _driver.stepFrames(1);
    EXPECT_FLOAT_EQ(fill->getTextureRect().size.width, 388.5f);
    // MP was gained here, and a trail belongs to a loss.
    EXPECT_EQ(_row->getMPBar()->getChildByTag(BattleCommandMPBar::kTagLossValue), nullptr);
}

// Keeps apart the choice shown in the row, read as a tag, and the command the unit will use, read
// as an index. The second button needs 200 MP. At 150 the tag is 1002 while the index stays 0;
// charging 50 reaches 200 and moves the index to 1; spending 100 drops it back to 0 with the tag
// unchanged.
TEST_F(BattleUnitCommandsLayerTest, ASkillChosenBeforeItIsUsableWaitsOnTheNormalAttack)
{
    makeRow(400.0f, 150.0f);
    _row->tappedButton(button(1));
    EXPECT_EQ(_row->getSelectedCommandTag(), 1002);
    EXPECT_TRUE(button(1)->isSelected());
    EXPECT_EQ(soundsOf(BattleUnitCommandsLayer::kTapSound), 1);
    _driver.stepSeconds(1.0);
    // A full second of updates must not push the unit onto a skill it cannot use yet.
    EXPECT_EQ(character(1)->getSelectedCommandIndex(), 0);
    EXPECT_TRUE(button(1)->isSelected());

    character(1)->chargeMP(50.0f);
    _driver.stepFrames(1);
    EXPECT_EQ(character(1)->getSelectedCommandIndex(), 1);
    EXPECT_EQ(character(1)->getSelectedCommand()->getID(), 12);
    // MP spent: back to the normal attack until it fills again, the choice still shown.
    character(1)->useMP(100.0f);
    _driver.stepFrames(1);
    EXPECT_EQ(character(1)->getSelectedCommandIndex(), 0);
    EXPECT_EQ(_row->getSelectedCommandTag(), 1002);
}

// Both the third button and a null button are tapped during auto battle. The tag stays at the
// first button's 1001 and no sound is made. The same tap goes through once auto battle is off,
// which shows that the mode was what held it back.
TEST_F(BattleUnitCommandsLayerTest, TapsDoNothingWhileTheBattlePlaysItself)
{
    makeRow(400.0f, 400.0f);
    _system->enableAutoBattle(false);
    _row->tappedButton(button(2));
    _row->tappedButton(nullptr);
    EXPECT_EQ(_row->getSelectedCommandTag(), 1001);
    EXPECT_EQ(soundsOf(BattleUnitCommandsLayer::kTapSound), 0);
    _system->disableAutoBattle();
    _row->tappedButton(button(2));
    EXPECT_EQ(_row->getSelectedCommandTag(), 1003);
}

// The executed command is given by ID, not by index or tag: 13 is the skill on the third button,
// 11 the normal attack. Selection type 1 drops the choice after one use and type 2 keeps it.
struct SelectionCase {
    const char* name;
    int selectionType;
    int executedCommand;
    int tagAfter;
};

class SelectionTypeTest : public BattleUnitCommandsLayerTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTypeTest, AfterTheSkillWasUsedTheRowKeepsOrDropsTheChoice)
{
    const SelectionCase& c = GetParam();
    // Stored before the row is made, so the row finds it whenever it reads the setting.
    setSetting(CommandSelectInfo::kSelectionTypeKey, c.selectionType);
    makeRow(400.0f, 400.0f);
    _row->tappedButton(button(2));
    _driver.stepFrames(1);
    // The choice must have reached the unit first. Otherwise an index of 0 at the end could simply
    // mean that nothing was ever selected.
    ASSERT_EQ(character(1)->getSelectedCommandIndex(), 2);
    _row->updateForExecutedCommand(c.executedCommand);
    EXPECT_EQ(_row->getSelectedCommandTag(), c.tagAfter);
    // Tags start at 1001 and indexes at 0, so tag 1003 belongs to index 2. The unit has to follow
    // the row at once, as no frame is stepped after the call.
    EXPECT_EQ(character(1)->getSelectedCommandIndex(), c.tagAfter - 1001);
}

INSTANTIATE_TEST_SUITE_P(Types, SelectionTypeTest,
                         ::testing::Values(SelectionCase{"OnceBackToNormalAttack", 1, 13, 1001},
                                           SelectionCase{"OnceOtherCommandKeeps", 1, 11, 1003},
                                           SelectionCase{"KeepStays", 2, 13, 1003}),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(BattleUnitCommandsLayerTest, TheSavedChoiceIsRestoredOnlyOntoASelectableButton)
{
    makeRow(400.0f, 0.0f);
    // Braces are needed: with parentheses the line would declare a function instead of an object.
    CommandSelectInfo info{engine::Value()};
    info.setSelectedTag(1, 1004);
    _row->updateBySelectInfo(&info);
    // Not usable yet, but selectable: the choice holds.
    EXPECT_EQ(_row->getSelectedCommandTag(), 1004);

    CommandSelectInfo saved{engine::Value()};
    _row->applyToSelectInfo(&saved);
    // The second argument is the answer when there is no entry. With 0 there, a result of 1004
    // must have been written by the row.
    EXPECT_EQ(saved.getSelectedTag(1, 0), 1004);

    // A blank button cannot be chosen.
    character(1)->getCharacterData()->getCommands()->removeObjectAtIndex(3);
    // With three commands left, the fourth button becomes blank. The same saved tag 1004 now has
    // no selectable button, and the row goes back to 1001.
    _row->setupCommandButtons(character(1)->getCharacterData()->getCommands());
    _row->updateBySelectInfo(&info);
    EXPECT_EQ(_row->getSelectedCommandTag(), 1001);
}

// ---- MP bar ---------------------------------------------------------------------------------

class BattleCommandMPBarTest : public PartyStatusFixture {
protected:
    void SetUp() override
    {
        PartyStatusFixture::SetUp();
        setUpParty(1);
        _bar = BattleCommandMPBar::create();
        _layer->addChild(_bar.get());
        // The bar is as wide as the 400 MP used in most checks below, so one MP is one unit of
        // width and expected sizes can be read as MP.
        _bar->setupWithMaxSize(engine::Size(400.0f, 9.0f));
    }
    // Looked up by tag on each call, so the result turns null once the trail has removed itself.
    engine::Node* trail() const { return _bar->getChildByTag(BattleCommandMPBar::kTagLossValue); }
    engine::Node* light() const { return _bar->getChildByTag(BattleCommandMPBar::kTagHighLight); }

    engine::RefPtr<BattleCommandMPBar> _bar;
};

TEST_F(BattleCommandMPBarTest, ALossLeavesATrailThatShrinksAwayAndEndsTheHighlight)
{
    _bar->setupValues(400.0f, 0.0f, 400.0f);
    // The highlight starts in this call. Setting the values to a full gauge does not light it.
    _bar->updateAtSynchronizedTimingWithUnits();
    ASSERT_NE(light(), nullptr);
    _bar->updateCurrentValue(300.0f);
    ASSERT_NE(trail(), nullptr);
    // A running trail blocks a new one, so the trail of the first loss is taken away by hand to
    // let the next loss make its own.
    _bar->removeChildByTag(BattleCommandMPBar::kTagLossValue);

    _bar->updateCurrentValue(100.0f);
    auto* shown = dynamic_cast<engine::Sprite*>(trail());
    ASSERT_NE(shown, nullptr);
    // The trail covers what was lost: from 300 down to 100 it starts at x 100 and is 200 wide.
    EXPECT_EQ(shown->getPosition(), engine::Vec2(100.0f, 0.0f));
    EXPECT_FLOAT_EQ(shown->getTextureRect().size.width, 200.0f);
    EXPECT_EQ(light(), nullptr);
    EXPECT_FLOAT_EQ(_bar->getBar()->getTextureRect().size.width, 100.0f);
    // Another loss while the trail runs adds none.
    _bar->updateCurrentValue(50.0f);
    EXPECT_EQ(trail(), shown);
    _driver.stepSeconds(0.8);
    // After 0.8 s the trail is caught halfway through shrinking. After 1.7 s in total it is gone,
    // and from then on it is asked for by tag and no longer through the shown pointer.
    EXPECT_GT(shown->getScaleX(), 0.0f);
    EXPECT_LT(shown->getScaleX(), 1.0f);
    _driver.stepSeconds(0.9);
    EXPECT_EQ(trail(), nullptr);
}

// Needs both conditions at once. 300 of 300 is full but too small a gauge, 399 of 400 is large
// enough but not full, and 400 of 400 lights up at the next synchronized update.
TEST_F(BattleCommandMPBarTest, OnlyAFullGaugeOfAtLeast400MPLightsUpAndTheLightSweepsAway)
{
    _bar->setupValues(300.0f, 0.0f, 300.0f);
    ASSERT_TRUE(_bar->isMaxCharged());
    _bar->updateAtSynchronizedTimingWithUnits();
    EXPECT_EQ(light(), nullptr);

    _bar->setupValues(400.0f, 0.0f, 399.0f);
    _bar->updateAtSynchronizedTimingWithUnits();
    EXPECT_EQ(light(), nullptr);

    _bar->updateCurrentValue(400.0f);
    _bar->updateAtSynchronizedTimingWithUnits();
    auto* sweep = dynamic_cast<engine::Sprite*>(light());
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->getLocalZOrder(), 103);
    // ONE for both source and destination adds the light's colours to what is drawn beneath.
    EXPECT_EQ(sweep->getBlendFunc().src, engine::BlendFunc::ONE);
    EXPECT_EQ(sweep->getBlendFunc().dst, engine::BlendFunc::ONE);
    _driver.stepSeconds(1.0);
    // Scale times content width is the width on screen, so after one second the light spans the
    // whole 400 wide bar. By 2.1 s it has removed itself.
    EXPECT_FLOAT_EQ(sweep->getScaleX() * sweep->getContentSize().width, 400.0f);
    _driver.stepSeconds(1.1);
    EXPECT_EQ(light(), nullptr);
}

TEST_F(BattleCommandMPBarTest, TheSimpleEffectSettingShowsNeitherTrailNorLight)
{
    engine::UserDefault::getInstance()->setBoolForKey("effectModeUnitController", true);
    // Makes sure the stored key really switches the simple mode on. Without that the two null
    // checks could pass or fail for another reason.
    ASSERT_TRUE(Battle::System::isSimpleEffectOfUnitStatus());
    _bar->setupValues(400.0f, 0.0f, 400.0f);
    _bar->updateAtSynchronizedTimingWithUnits();
    _bar->updateCurrentValue(100.0f);
    EXPECT_EQ(light(), nullptr);
    EXPECT_EQ(trail(), nullptr);
    // The setting takes away the effects but not the gauge: the fill still follows the value.
    EXPECT_FLOAT_EQ(_bar->getBar()->getTextureRect().size.width, 100.0f);
}

} // namespace
